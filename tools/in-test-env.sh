#!/bin/bash
# Runs a command inside the test environment: a private network namespace whose
# host names (tools/test-hosts) resolve to loopback, its own Xvfb display and one
# wineserver for the whole run. Everything it started is ended afterwards.
# Usage: tools/in-test-env.sh BUILD_DIR command...
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: in-test-env.sh BUILD_DIR command...}" && pwd); shift

if [ -z "${VANTIRO_IN_NETNS:-}" ] && [ "$(id -u)" = 0 ] && unshare --net --mount true 2>/dev/null; then
  export VANTIRO_IN_NETNS=1
  exec unshare --net --mount "$0" "$build" "$@"
fi
if [ -n "${VANTIRO_IN_NETNS:-}" ]; then
  ip link set lo up
  hosts=$build/test-hosts
  { echo "127.0.0.1 localhost"; echo "::1 localhost ip6-localhost"; \
    grep -v '^#' "$here/tools/test-hosts" | sed '/^$/d' | sed 's/^/127.0.0.1 /'; } > "$hosts"
  mount --bind "$hosts" /etc/hosts
fi

export VANTIRO_BUILD=$build VANTIRO_SOURCE=$here
export WINEPREFIX=$build/wineprefix WINEARCH=win32 WINEDEBUG=-all
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY no_proxy

# A free display for this run.
disp=90
while [ -e /tmp/.X11-unix/X$disp ] || [ -e /tmp/.X$disp-lock ]; do disp=$((disp + 1)); done
Xvfb :$disp -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:$disp
for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$disp ] && break; sleep 0.05; done

cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  kill "$xvfb_pid" >/dev/null 2>&1 || true
  wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
wineserver -p >/dev/null 2>&1 || true
# Start wine's own background processes now, detached from any test's output pipe
# (they would otherwise inherit it and keep ctest waiting).
wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
set +e
"$@"
rc=$?
set -e
exit $rc
