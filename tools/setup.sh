#!/bin/bash
# Brings a Debian 12 machine (as root) to the state the build, the tests and the run command
# need. Idempotent: quick when everything is already present.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

need_pkgs=(
  # The build: the cross compilers, CMake, zlib for the target, GoogleTest's sources, and the
  # source packages of libpng and libjpeg-turbo (apt-get source needs dpkg-dev; nasm gives
  # libjpeg-turbo its SIMD code).
  g++-mingw-w64-i686 gcc-mingw-w64-i686 cmake make libz-mingw-w64-dev googletest dpkg-dev nasm
  # The programs under wine: DirectShow's splitters and decoders come from GStreamer, the
  # Chinese texts need a CJK font and the zh_CN.UTF-8 locale.
  wine wine32:i386 gstreamer1.0-plugins-base:i386 gstreamer1.0-plugins-good:i386 fonts-wqy-zenhei locales
  # The test environment and the run command: Xvfb, the private network (ip, unshare, flock),
  # the Python drivers and fake services, and ffmpeg for the generated clips.
  xvfb iproute2 util-linux python3 ffmpeg
  # A sound device for the tests and the run command: PulseAudio with a null sink (wine's
  # pulse driver plays into it), parec from pulseaudio-utils to record its monitor.
  pulseaudio pulseaudio-utils
  # Test code signing: the updater's tests and the run command's newer player are signed with a
  # test publisher's certificate.
  openssl osslsigncode
)
# The source packages tools/build-deps.sh builds for the target.
source_pkgs=(libpng1.6 libjpeg-turbo)

sudo_() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
# True when apt knows the source package (its whole record is read: no early close of the pipe).
has_source() { [[ $(apt-cache showsrc --only-source "$1" 2>/dev/null) == *"Package: $1"* ]]; }
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${need_pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

need_update=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  sudo_ dpkg --add-architecture i386
  need_update=1
fi

# Source entries for the machine's own Debian sources (whatever mirror and suites they name,
# security included), so that apt-get source finds the packages built for the target.
src_dir=/etc/apt/sources.list.d
for format in sources list; do
  file=$src_dir/vantiro-src.$format
  want=$("$here/debian-src-entries.sh" "$format")
  have=$(cat "$file" 2>/dev/null || true)
  if [ "$want" != "$have" ]; then
    if [ -n "$want" ]; then
      printf '%s\n' "$want" | sudo_ tee "$file" >/dev/null
    else
      sudo_ rm -f "$file"
    fi
    need_update=1
  fi
done
for s in "${source_pkgs[@]}"; do
  has_source "$s" || need_update=1
done
[ ${#missing[@]} -eq 0 ] || need_update=1

if [ $need_update = 1 ]; then
  sudo_ apt-get update -qq
fi
for s in "${source_pkgs[@]}"; do
  if ! has_source "$s"; then
    echo "setup: no source package $s in the machine's Debian sources (/etc/apt/sources.list," \
         "$src_dir): it needs an enabled deb entry of this release" >&2
    exit 1
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo_ apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if ! locale -a 2>/dev/null | grep -qi '^zh_CN.utf8$'; then
  sudo_ sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | sudo_ tee -a /etc/locale.gen >/dev/null
  sudo_ locale-gen >/dev/null
fi
echo "setup: ok"
