#!/bin/bash
# Configures and builds everything into BUILD (default: build/ in the checkout).
# Usage: tools/build.sh [BUILD_DIR] [cmake --build args...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}; shift || true
mkdir -p "$build"; build=$(cd "$build" && pwd)
"$here/tools/build-deps.sh" "$build"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchain-mingw32.cmake" >/dev/null
fi
cmake --build "$build" -j"$(nproc)" "$@"
