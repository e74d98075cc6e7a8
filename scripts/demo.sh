#!/usr/bin/env bash
# Builds vek and starts it on a bundled demo deployment: build/demo/Ecole/vek (French), or
# with "--langue en" build/demo/School/vek (English texts and samples, its own classes).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
programme="$racine/build/demo/Ecole/vek/vek"
case "${1:-}" in
  "") ;;
  --langue)
    case "${2:-}" in
      fr) ;;
      en) programme="$racine/build/demo/School/vek/vek" ;;
      *) echo "usage: $0 [--langue fr|en]" >&2; exit 2 ;;
    esac ;;
  *) echo "usage: $0 [--langue fr|en]" >&2; exit 2 ;;
esac
"$racine/scripts/install-deps.sh"
"$racine/scripts/build.sh"
exec "$programme"
