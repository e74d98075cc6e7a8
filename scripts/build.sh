#!/usr/bin/env bash
# Configures and builds vek in build/ (extra arguments go to CMake).
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$racine" -B "$racine/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$racine/build"
