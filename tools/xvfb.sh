# Sourced by tools/in-test-env.sh and tools/run-player.sh: start_xvfb LOG starts Xvfb on a
# display of its own and sets xvfb_pid and DISPLAY, or says why it could not and returns 1.
#
# Runs in private network namespaces share /tmp but not the abstract X sockets, so Xvfb's own
# checks would let two of them take the same number. Each number is therefore taken with a
# lock (/tmp/.vantiro-display-N.lock, held as long as the calling shell lives) before Xvfb is
# started on it; a number another X server holds is passed over.
start_xvfb() {
  local log=$1 n ready_file ready
  for n in $(seq 100 299); do
    exec {xvfb_display_lock}>"/tmp/.vantiro-display-$n.lock"
    if flock -n "$xvfb_display_lock" && [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      # Xvfb writes the display number to -displayfd once it listens.
      ready_file=$(mktemp)
      Xvfb ":$n" -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$ready_file" >"$log" 2>&1 &
      xvfb_pid=$!
      ready=
      for _ in $(seq 200); do
        ready=$(tr -dc 0-9 <"$ready_file")
        [ -n "$ready" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
      done
      rm -f "$ready_file"
      if [ "$ready" = "$n" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        export DISPLAY=:$n
        return 0
      fi
      kill "$xvfb_pid" 2>/dev/null || true
      wait "$xvfb_pid" 2>/dev/null || true
      xvfb_pid=
      # Another server took the number after all: the next one. Anything else is Xvfb's fault.
      grep -q "already active\|already running" "$log" || {
        echo "Xvfb did not start on :$n ($log: $(tail -n 5 "$log" | tr '\n' ' '))" >&2
        return 1
      }
    fi
    exec {xvfb_display_lock}>&-
  done
  echo "no free X display between :100 and :299" >&2
  return 1
}

# x_display_answers N: an X connection request to display N (its abstract socket, which is this
# network namespace's own) is accepted.
x_display_answers() {
  python3 - "$1" <<'PY'
import socket, struct, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.settimeout(10)
s.connect("\0/tmp/.X11-unix/X" + sys.argv[1])
s.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
sys.exit(0 if s.recv(1) == b"\x01" else 1)
PY
}
