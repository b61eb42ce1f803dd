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
# The versions of a source package that apt knows, newest first.
source_versions() {
  local all sorted=() v i
  all=$(apt-cache showsrc --only-source "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u)
  for v in $all; do
    i=${#sorted[@]}
    while [ "$i" -gt 0 ] && dpkg --compare-versions "$v" gt "${sorted[$((i - 1))]}"; do
      sorted[$i]=${sorted[$((i - 1))]}; i=$((i - 1))
    done
    sorted[$i]=$v
  done
  echo "${sorted[@]}"
}
# Unpacks a source package once (into PACKAGE-UPSTREAM_VERSION/): its newest version, or when a
# mirror cannot deliver that one (apt says why), the newest it can. When no version can be had
# the build stops with apt's own errors. (Fetched as the current user: apt's sandbox user could
# not write this folder.)
fetch_source() {
  local package=$1 versions v
  ls -d "$package"-*/ >/dev/null 2>&1 && return 0
  versions=$(source_versions "$package")
  if [ -z "$versions" ]; then
    apt-get source -qq -o APT::Sandbox::User="$(id -un)" "$package" >/dev/null || true
    echo "build-deps: no source package $package in the machine's Debian sources (tools/setup.sh adds them)" >&2
    exit 1
  fi
  for v in $versions; do
    if apt-get source -qq -o APT::Sandbox::User="$(id -un)" "$package=$v" >/dev/null; then
      [ "$v" = "${versions%% *}" ] || echo "build-deps: $package ${versions%% *} could not be fetched; using $v" >&2
      ls -d "$package"-*/ >/dev/null 2>&1 && return 0
      echo "build-deps: apt-get source $package=$v unpacked no $package-* folder" >&2
      exit 1
    fi
  done
  echo "build-deps: no version of $package could be fetched ($versions; apt's errors above)" >&2
  exit 1
}
fetch_source libpng1.6
fetch_source libjpeg-turbo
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

# libpng's own SIMD row filters stay off (its CMake does not see i686 as x86 anyway): measured
# on this machine class (bench/framework, 1400x749 RGBA, nearly every row Paeth-filtered), its
# SSE2 Paeth filter takes 1.8 times as long as the C one, and its SSSE3 one, which older x86
# processors lack, is no faster.
cmake -S "$png_src" -B "$deps/build-png" -DCMAKE_TOOLCHAIN_FILE="$tc" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_USE_STATIC_LIBS=ON >/dev/null
cmake --build "$deps/build-png" -j"$jobs" >/dev/null
cmake --install "$deps/build-png" >/dev/null
touch "$stamp"
echo "deps: libpng and libjpeg-turbo built into $prefix"
