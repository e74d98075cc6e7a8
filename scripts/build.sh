#!/usr/bin/env bash
# Configures and builds vek in build/ (extra arguments go to CMake).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
# A compiler cache, when the machine has one, makes rebuilds of other checkouts cheap.
lanceur=()
command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${lanceur[@]}" "$@"
cmake --build "$racine/build"
