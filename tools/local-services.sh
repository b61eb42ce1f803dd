#!/bin/bash
# Starts or stops the player's local online services (search site, information service,
# share-upload and offline-download services, storage servers, update server) on 127.0.0.1 with
# the sample catalogue, and points the player at them: the settings file beside the built
# Vantiro.exe. The update server's description names the player's own version, so the start-up
# check shows its push message and the player runs on.
# With --newer-player the update server announces the next version as an automatic update and
# serves a copy of the built Vantiro.exe signed by a test publisher (its certificate is made in
# BUILD_DIR/local-services/signing), whom the settings name as the updater's trusted publisher: the
# player shows the update note and hands over to update.exe, which downloads the copy, stops the
# player, puts the copy in its place and offers to start it. Once the copy has been sent whole, the
# description names the player's own version again, so the new player runs on.
# Try the search with the keyword 示例, or play the torrent tests/online/fixtures/multi.torrent.
# Usage: tools/local-services.sh start BUILD_DIR [--newer-player] | stop BUILD_DIR | status BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: local-services.sh start BUILD_DIR [--newer-player] | stop|status BUILD_DIR"
action=${1:?$usage}
build=$(cd "${2:?$usage}" && pwd)
newer=no
case ${3:-} in
  "") ;;
  --newer-player) [ "$action" = start ] || { echo "$usage" >&2; exit 2; }; newer=yes ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
state=$build/local-services
pid_file=$state/services.pid

running() { [ -f "$pid_file" ] && kill -0 "$(cat "$pid_file")" 2>/dev/null; }

stop() {
  if running; then
    kill "$(cat "$pid_file")"
    for _ in $(seq 50); do running || break; sleep 0.1; done
  fi
  rm -f "$pid_file"
}

case $action in
  start)
    exe=$(find "$build/player" -name Vantiro.exe -print -quit 2>/dev/null || true)
    [ -n "$exe" ] || { echo "local-services: build Vantiro.exe first" >&2; exit 1; }
    stop
    mkdir -p "$state" "$(dirname "$exe")/下载目录"
    settings=$(dirname "$exe")/online_services.ini
    rm -f "$settings"
    extra=()
    if [ $newer = yes ]; then
      [ -f "$(dirname "$exe")/update.exe" ] || { echo "local-services: build update.exe first" >&2; exit 1; }
      extra=(--newer-player "$exe" --signing-folder "$state/signing")
      # The copy is signed anew at every start: a part of an earlier copy that update.exe left
      # would be continued with the bytes of this one.
      rm -f "$(dirname "$exe")/Vantiro.exe.tmp"
    fi
    nohup python3 "$here/tests/fakes/online_services.py" serve --settings "$settings" --pid-file "$pid_file" \
      --clip-folder "$state" "${extra[@]}" </dev/null >"$state/services.log" 2>&1 &
    for _ in $(seq 100); do [ -f "$settings" ] && running && break; sleep 0.1; done
    if ! [ -f "$settings" ] || ! running; then
      echo "local-services: the services did not start (see $state/services.log)" >&2
      exit 1
    fi
    echo "local-services: running; the player's settings are in $settings"
    [ $newer = no ] || echo "local-services: the update server offers a test-signed newer player"
    ;;
  stop)
    stop
    echo "local-services: stopped"
    ;;
  status)
    if running; then echo "local-services: running (pid $(cat "$pid_file"))"; else echo "local-services: stopped"; exit 1; fi
    ;;
  *)
    echo "$usage" >&2
    exit 2
    ;;
esac
