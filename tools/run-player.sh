#!/bin/bash
# Builds the player (installing what is missing) and starts it under wine, beside the local
# services. Uses the current X display; without one it starts Xvfb on a free display.
# Usage: tools/run-player.sh [--newer-player] [player arguments...]
#   --newer-player: the update server offers a test-signed newer player (tools/local-services.sh),
#   so the whole update can be watched: the player's note, update.exe's window and progress, the
#   new player started.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
services_option=()
if [ "${1:-}" = --newer-player ]; then
  services_option=(--newer-player)
  shift
fi
"$here/tools/setup.sh"
build=$here/build
"$here/tools/build.sh" "$build"
"$here/tools/wine/make-prefix.sh" "$build/wineprefix"
exe=$(find "$build/player" -name Vantiro.exe -print -quit 2>/dev/null || true)
[ -n "$exe" ] || { echo "run-player: Vantiro.exe was not built" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
  . "$here/tools/xvfb.sh"
  start_xvfb "$build/xvfb-run-player.log" || { echo "run-player: cannot start Xvfb" >&2; exit 1; }
  echo "run-player: no display; started Xvfb on $DISPLAY"
fi
# Sound: where no sound server answers, one of the player's own with a null sink (it ends a
# minute after the player).
if ! pactl info >/dev/null 2>&1; then
  . "$here/tools/sound-device.sh"
  if start_sound_device "$build/sound-runtime" "$build/pulse-run-player.log" 60; then
    echo "run-player: no sound device; started PulseAudio with a null sink"
  else
    echo "run-player: cannot start PulseAudio; the player runs without sound" >&2
  fi
fi
export VANTIRO_BUILD=$build
services=$here/tools/local-services.sh
if [ -x "$services" ]; then "$services" start "$build" "${services_option[@]}"; fi
cd "$(dirname "$exe")"
exec "$here/tools/wine/run.sh" "$exe" "$@"
