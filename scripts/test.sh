#!/usr/bin/env bash
# Builds vek with warnings as errors and runs every test, headless.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/install-deps.sh"
"$racine/scripts/build.sh" -DVEK_WERROR=ON
ctest --test-dir "$racine/build" --output-on-failure -j2
