#!/bin/bash
# Builds libpng and libjpeg-turbo for the target from Debian's source packages,
# static, into BUILD/deps/install. Cached: does nothing when already built.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: build-deps.sh BUILD_DIR}
deps=$build/deps
prefix=$deps/install
stamp=$prefix/.built
[ -f "$stamp" ] && exit 0
mkdir -p "$deps/src"
cd "$deps/src"
if ! ls -d libpng1.6-*/ >/dev/null 2>&1; then apt-get source -qq libpng1.6 >/dev/null 2>&1; fi
if ! ls -d libjpeg-turbo-*/ >/dev/null 2>&1; then apt-get source -qq libjpeg-turbo >/dev/null 2>&1; fi
png_src=$(ls -d "$deps"/src/libpng1.6-*/ | head -1)
jpeg_src=$(ls -d "$deps"/src/libjpeg-turbo-*/ | head -1)
tc=$here/cmake/toolchain-mingw32.cmake
jobs=$(nproc)

cmake -S "$jpeg_src" -B "$deps/build-jpeg" -DCMAKE_TOOLCHAIN_FILE="$tc" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
  -DWITH_SIMD="$(command -v nasm >/dev/null && echo ON || echo OFF)" >/dev/null
cmake --build "$deps/build-jpeg" -j"$jobs" >/dev/null
cmake --install "$deps/build-jpeg" >/dev/null

cmake -S "$png_src" -B "$deps/build-png" -DCMAKE_TOOLCHAIN_FILE="$tc" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_LIBRARY=/usr/i686-w64-mingw32/lib/libz.a -DZLIB_INCLUDE_DIR=/usr/i686-w64-mingw32/include >/dev/null
cmake --build "$deps/build-png" -j"$jobs" >/dev/null
cmake --install "$deps/build-png" >/dev/null
touch "$stamp"
echo "deps: libpng and libjpeg-turbo built into $prefix"
