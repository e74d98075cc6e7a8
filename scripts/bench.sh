#!/usr/bin/env bash
# Builds the benchmark and prints vek's times beside their floors (arguments go to
# vek_bench: [--dossier FOLDER] [--tours N] [FILTER]).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
"$racine/scripts/install-deps.sh"
if [ ! -f "$racine/build/CMakeCache.txt" ]; then
  lanceur=()
  command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lanceur[@]}"
fi
cmake --build "$racine/build" --target vek_bench
exec "$racine/build/bench/vek_bench" "$@"
