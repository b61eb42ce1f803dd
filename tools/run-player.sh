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
  # Xvfb takes a free display itself and writes its number once it listens.
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$display_file" >"$build/xvfb-run-player.log" 2>&1 &
  xvfb_pid=$!
  disp=
  for _ in $(seq 200); do
    disp=$(tr -dc 0-9 <"$display_file")
    [ -n "$disp" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$display_file"
  [ -n "$disp" ] || { echo "run-player: Xvfb did not start (see $build/xvfb-run-player.log)" >&2; exit 1; }
  export DISPLAY=:$disp
  echo "run-player: no display; started Xvfb on $DISPLAY"
fi
export VANTIRO_BUILD=$build
services=$here/tools/local-services.sh
if [ -x "$services" ]; then "$services" start "$build"; fi
cd "$(dirname "$exe")"
exec "$here/tools/wine/run.sh" "$exe" "$@"
