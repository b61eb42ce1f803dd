#!/bin/bash
# Brings a Debian 12 machine (as root) to the state the build and the tests need.
# Idempotent: quick when everything is already present.
set -euo pipefail

need_pkgs=(
  wine wine32:i386 g++-mingw-w64-i686 gcc-mingw-w64-i686 mingw-w64-tools cmake make
  xvfb xauth x11-utils xdotool xcompmgr imagemagick fonts-wqy-zenhei locales
  libz-mingw-w64-dev googletest nasm python3 python3-pil dpkg-dev
  gstreamer1.0-plugins-base:i386 gstreamer1.0-plugins-good:i386
  ffmpeg curl iproute2 util-linux osslsigncode procps mktorrent transmission-cli
)

sudo_() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${need_pkgs[@]}"; do
  name=${p%%:*}; arch=${p#*:}; [ "$arch" = "$p" ] && arch=""
  q=$name; [ -n "$arch" ] && q="$name:$arch"
  if ! dpkg-query -W -f='${Status}' "$q" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

src_list=/etc/apt/sources.list.d/vantiro-src.sources
if [ ${#missing[@]} -gt 0 ] || [ ! -f "$src_list" ]; then
  export DEBIAN_FRONTEND=noninteractive
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    sudo_ dpkg --add-architecture i386
  fi
  if [ ! -f "$src_list" ]; then
    # Source packages of libpng and libjpeg-turbo are built for the target.
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' | sudo_ tee "$src_list" >/dev/null
  fi
  sudo_ apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_ apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
fi

if ! locale -a 2>/dev/null | grep -qi '^zh_CN.utf8$'; then
  sudo_ sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | sudo_ tee -a /etc/locale.gen >/dev/null
  sudo_ locale-gen >/dev/null
fi
echo "setup: ok"
