#!/usr/bin/env bash
# Builds vek and starts it on the bundled demo deployment (build/demo/Ecole/vek).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/install-deps.sh"
"$racine/scripts/build.sh"
exec "$racine/build/demo/Ecole/vek/vek"
