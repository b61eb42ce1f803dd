#!/bin/bash
# Builds everything and runs every test under wine, Xvfb and a private network.
# Usage: tools/test.sh [BUILD_DIR] [ctest args...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
build=${1:-$here/build}; shift || true
mkdir -p "$build"; build=$(cd "$build" && pwd)
"$here/tools/build.sh" "$build"
"$here/tools/wine/make-prefix.sh" "$build/wineprefix"
# Real input under wine without a window manager now and then loses a click: a failed test
# program is run again, up to five runs in all; one that fails every time fails the run.
exec "$here/tools/in-test-env.sh" "$build" ctest --test-dir "$build" --output-on-failure \
  --repeat until-pass:5 -j"$(nproc)" "$@"
