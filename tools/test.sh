#!/bin/bash
# Builds everything and runs every test under wine, Xvfb and a private network, each test once.
# Holds the build folder's lock from the build to the last test (see tools/in-test-env.sh).
# Usage: tools/test.sh [BUILD_DIR] [ctest args...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
build=${1:-$here/build}; shift || true
mkdir -p "$build"; build=$(cd "$build" && pwd)
exec {lock_fd}<"$build"
if ! flock -n "$lock_fd"; then
  echo "test: another run uses $build; waiting for it to end" >&2
  flock "$lock_fd"
fi
export VANTIRO_LOCKED_BUILD=$build
"$here/tools/build.sh" "$build"
"$here/tools/wine/make-prefix.sh" "$build/wineprefix"
exec "$here/tools/in-test-env.sh" "$build" ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "$@"
