#!/bin/bash
# Builds everything and runs every benchmark once, each printing its figures and its ratio against
# the reference it measures in the same run:
#   bench/player     start-up of the player against a one-window program, beside the local
#                    update server (the player checks for updates as it starts);
#   bench/framework  picture decoding against GDI+;
#   bench/drawing    the drawing classes' call overhead against the flat GDI+ call;
#   bench/skin       a skinned window's full repaint against a plain BitBlt;
#   bench/engine     playback against the plain GDI Video Renderer graph;
#   bench/online     DownloadFile's throughput against its floor and against curl.
# Usage: bench/run_all.sh [BUILD_DIR]   (default: build/ in the checkout)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
mkdir -p "$build"; build=$(cd "$build" && pwd)
"$here/tools/setup.sh"
# curl is the download benchmark's second yardstick; nothing else needs it.
command -v curl >/dev/null || apt-get install -y -qq curl >/dev/null
"$here/tools/build.sh" "$build"
"$here/tools/wine/make-prefix.sh" "$build/wineprefix"
env_run() { "$here/tools/in-test-env.sh" "$build" "$@"; }
wine_run() { env_run "$here/tools/wine/run.sh" "$@"; }

status=0
section() { printf '\n== %s\n' "$1"; }
section "start-up (bench/player)"
env_run python3 "$here/tests/fakes/online_services.py" run --update-only -- \
  "$here/tools/wine/run.sh" "$build/bench/player/startup_bench.exe" || status=1
section "picture decoding (bench/framework)"
wine_run "$build/bench/framework/framework_picture_decode_benchmark.exe" || status=1
section "drawing classes (bench/drawing)"
wine_run "$build/bench/drawing/drawing_call_overhead.exe" || status=1
section "skinned window painting (bench/skin)"
wine_run "$build/bench/skin/skin_paint_window_benchmark.exe" || status=1
section "playback (bench/engine)"
wine_run "$build/bench/engine/engine_playback_benchmark.exe" || status=1
section "download throughput (bench/online)"
env_run python3 "$here/bench/online/download_throughput.py" "$build" || status=1
exit $status
