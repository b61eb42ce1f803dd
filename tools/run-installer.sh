#!/bin/bash
# Builds the installer and a sample package of the player's own files, and starts the installer on
# it under wine, so that the wizard can be walked as a user would.
# Usage: tools/run-installer.sh [BUILD_DIR]   (uses the current X display, or starts Xvfb)
# The install folder, shortcuts and registry entry land in BUILD_DIR's wine prefix.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
"$here/tools/setup.sh"
"$here/tools/build.sh" "$build"
"$here/tools/wine/make-prefix.sh" "$build/wineprefix"
build=$(cd "$build" && pwd)
export VANTIRO_BUILD=$build

# The folder an outer program would prepare: the installer, setup.dll, uninstall.exe and the package.
stage=$build/sample-installer
rm -rf "$stage"
mkdir -p "$stage"
cp "$build/installer/installer.exe" "$build/installer/setup_library/setup.dll" \
   "$build/installer/uninstaller/uninstall.exe" "$stage/"
# The package's inputs: the player, the texts and the wizard's pictures.
inputs=$stage/package-inputs
mkdir -p "$inputs"
cp "$build/player/shell/Vantiro.exe" "$here/installer/sample/"{vantiro.package.txt,license.txt,readme.txt} "$inputs/"
python3 "$here/installer/sample/make_pictures.py" "$inputs"
(cd "$stage" && "$here/tools/wine/run.sh" "$build/installer/package_builder/make_package.exe" \
   'package-inputs\vantiro.package.txt' vantiro.pkg)
rm -rf "$inputs"

if [ -z "${DISPLAY:-}" ]; then
  . "$here/tools/xvfb.sh"
  start_xvfb "$build/xvfb-run-installer.log" || { echo "run-installer: cannot start Xvfb" >&2; exit 1; }
  echo "run-installer: no display; started Xvfb on $DISPLAY"
fi
cd "$stage"
exec "$here/tools/wine/run.sh" installer.exe vantiro.pkg
