#!/bin/bash
# Makes the 32-bit wine prefix the programs run and are tested in (once per build folder).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=${1:?usage: make-prefix.sh PREFIX_DIR}
mkdir -p "$prefix"; prefix=$(cd "$prefix" && pwd)
stamp=$prefix/.vantiro-ready
[ -f "$stamp" ] && exit 0
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY
mkdir -p "$prefix"
wineboot -i >/dev/null 2>&1 || true
wineserver -w
# Registry: font replacements, self-drawn captions (no window manager), no crash dialog.
reg=$(mktemp --suffix=.reg)
python3 "$here/prefix-registry.py" > "$reg.txt"
iconv -f UTF-8 -t UTF-16LE "$reg.txt" | { printf '\xff\xfe'; cat; } > "$reg"
wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1
wineserver -w
rm -f "$reg" "$reg.txt"
touch "$stamp"
