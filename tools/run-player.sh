#!/bin/bash
# Builds the player (installing what is missing) and starts it under wine.
# Uses the current X display; without one it starts Xvfb on a free display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
build=$here/build
"$here/tools/build.sh" "$build"
"$here/tools/wine/make-prefix.sh" "$build/wineprefix"
exe=$(find "$build/player" -name Vantiro.exe -print -quit 2>/dev/null || true)
[ -n "$exe" ] || { echo "run-player: Vantiro.exe was not built" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
  disp=70
  while [ -e /tmp/.X11-unix/X$disp ] || [ -e /tmp/.X$disp-lock ]; do disp=$((disp + 1)); done
  Xvfb :$disp -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  export DISPLAY=:$disp
  echo "run-player: no display; started Xvfb on $DISPLAY"
  sleep 1
fi
export VANTIRO_BUILD=$build
services=$here/tools/local-services.sh
if [ -x "$services" ]; then "$services" start "$build"; fi
cd "$(dirname "$exe")"
exec "$here/tools/wine/run.sh" "$exe" "$@"
