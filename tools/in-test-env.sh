#!/bin/bash
# Runs a command inside the test environment: a private network namespace whose host names
# (tools/test-hosts) resolve to loopback, its own Xvfb display and one wineserver for the whole
# run. Everything it started is ended afterwards. A run holds a lock on the build folder: a
# second run on the same folder waits for the first (they would end each other's wine
# processes). Any part of the environment that cannot be made ends the run with its reason.
# Usage: tools/in-test-env.sh BUILD_DIR command...
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ -d "${1:-}" ] || { echo "usage: in-test-env.sh BUILD_DIR command... (BUILD_DIR must exist)" >&2; exit 2; }
build=$(cd "$1" && pwd); shift
[ $# -gt 0 ] || { echo "usage: in-test-env.sh BUILD_DIR command..." >&2; exit 2; }
fail() { echo "in-test-env: $*" >&2; exit 1; }

# One run per build folder (tools/test.sh may hold the lock already for its whole run).
if [ "${VANTIRO_LOCKED_BUILD:-}" != "$build" ]; then
  exec {lock_fd}<"$build"
  if ! flock -n "$lock_fd"; then
    echo "in-test-env: another run uses $build; waiting for it to end" >&2
    flock "$lock_fd"
  fi
  export VANTIRO_LOCKED_BUILD=$build
fi

if [ -z "${VANTIRO_IN_NETNS:-}" ]; then
  [ "$(id -u)" = 0 ] || fail "the private network namespace needs root (unshare --net --mount)"
  if ! err=$(unshare --net --mount true 2>&1); then
    fail "cannot make the private network namespace (unshare --net --mount: $err)"
  fi
  export VANTIRO_IN_NETNS=1
  exec unshare --net --mount "$0" "$build" "$@"
fi

# Inside the namespace: loopback up, the test host names on it.
ip link set lo up || fail "cannot bring up the loopback device of the private network"
hosts=$build/test-hosts
{ echo "127.0.0.1 localhost"; echo "::1 localhost ip6-localhost"; \
  grep -v '^#' "$here/tools/test-hosts" | sed '/^$/d' | sed 's/^/127.0.0.1 /'; } > "$hosts"
mount --bind "$hosts" /etc/hosts || fail "cannot put the test host names in place of /etc/hosts"
for name in $(grep -v '^#' "$here/tools/test-hosts"); do
  [ "$(getent hosts "$name" | awk '{print $1; exit}')" = 127.0.0.1 ] ||
    fail "the test host name $name does not resolve to 127.0.0.1 (check /etc/nsswitch.conf)"
done

export VANTIRO_BUILD=$build VANTIRO_SOURCE=$here
export WINEPREFIX=$build/wineprefix WINEARCH=win32 WINEDEBUG=-all
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY no_proxy

xvfb_pid=
pulse_pid=
pulse_dir=
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  if [ -n "$pulse_pid" ]; then
    kill "$pulse_pid" >/dev/null 2>&1 || true
    wait "$pulse_pid" 2>/dev/null || true
  fi
  [ -z "$pulse_dir" ] || rm -rf "$pulse_dir"
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" >/dev/null 2>&1 || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# A display of this run's own, checked to answer.
. "$here/tools/xvfb.sh"
command -v Xvfb >/dev/null || fail "Xvfb is not installed (tools/setup.sh installs it)"
xvfb_log=$build/xvfb.log
start_xvfb "$xvfb_log" || fail "cannot start Xvfb"
x_display_answers "${DISPLAY#:}" || fail "Xvfb on $DISPLAY does not accept connections (see $xvfb_log)"

# A sound device of this run's own (tools/sound-device.sh); the sound tests record what wine's
# pulse driver plays into it.
command -v pulseaudio >/dev/null || fail "pulseaudio is not installed (tools/setup.sh installs it)"
. "$here/tools/sound-device.sh"
pulse_dir=$(mktemp -d /tmp/vantiro-pulse.XXXXXX)
sound_started=yes
start_sound_device "$pulse_dir" "$build/pulse.log" || sound_started=no
pulse_pid=$sound_pid
[ "$sound_started" = yes ] ||
  fail "PulseAudio did not start (its output, $build/pulse.log: $(tail -n 5 "$build/pulse.log" | tr '\n' ' '))"

# One wineserver for the whole run (exit status 2: one already serves the prefix).
wineserver -p >/dev/null 2>&1 || [ $? = 2 ] || fail "cannot start the wineserver of $WINEPREFIX"
# Start wine's own background processes now, detached from any test's output pipe
# (they would otherwise inherit it and keep ctest waiting).
wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || fail "wine does not start in $WINEPREFIX (tools/wine/make-prefix.sh makes it)"
# Two helpers of the run, built here from their sources (tools/wine/).
helper() {
  local exe=$build/$1.exe source=$here/tools/wine/$1.c
  if [ ! -f "$exe" ] || [ "$source" -nt "$exe" ]; then
    i686-w64-mingw32-gcc -O2 -Wall $2 -o "$exe" "$source" || fail "cannot build $exe"
  fi
  echo "$exe"
}
# A program that holds the desktop for the whole run: wine closes a desktop a second after its last
# user ends, and a test program that starts meanwhile cannot make its windows. The tests start once
# it holds the desktop, so that the desktop's process is not one a test program started.
keeper=$(helper desktop_keeper -mwindows)
keeper_out=$build/desktop_keeper.out
rm -f "$keeper_out"
wine "$keeper" </dev/null >"$keeper_out" 2>/dev/null &
for _ in $(seq 1 300); do
  grep -qx ready "$keeper_out" 2>/dev/null && break
  kill -0 $! 2>/dev/null || break
  sleep 0.1
done
grep -qx ready "$keeper_out" 2>/dev/null || fail "the desktop of $WINEPREFIX could not be held (desktop_keeper.exe)"
# Every Windows program a test starts runs in a job of its own (tools/wine/run.sh): whatever it
# leaves running ends with it, also when ctest ends it at its time-out.
VANTIRO_JOB_RUNNER=$(helper run_in_job -municode)
export VANTIRO_JOB_RUNNER
set +e
"$@"
rc=$?
set -e
exit $rc
