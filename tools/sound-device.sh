# Sourced by the test environment and the run command: a sound device for wine where the
# machine has none, PulseAudio with a null sink that wine's pulse driver plays into.
#
# start_sound_device DIR LOG [IDLE_SECONDS]: starts PulseAudio with its runtime folder in DIR
# (made when missing), its output in LOG, ending by itself IDLE_SECONDS after its last client
# (never when not given). Exports XDG_RUNTIME_DIR, PULSE_RUNTIME_PATH and PULSE_SERVER for the
# programs started afterwards, sound_pid, and VANTIRO_SOUND_MONITOR (the source to record what
# is played). False when it does not answer within ten seconds.
start_sound_device() {
  local dir=$1 log=$2 idle=${3:--1}
  mkdir -p "$dir"
  export XDG_RUNTIME_DIR=$dir PULSE_RUNTIME_PATH=$dir/pulse PULSE_SERVER=unix:$dir/pulse/native
  export VANTIRO_SOUND_MONITOR=nullsink.monitor
  HOME=$dir pulseaudio -n --daemonize=no --exit-idle-time="$idle" --log-target=stderr \
    --load="module-null-sink sink_name=nullsink rate=44100" \
    --load="module-native-protocol-unix auth-anonymous=1" >"$log" 2>&1 &
  sound_pid=$!
  local _
  for _ in $(seq 200); do
    pactl info >/dev/null 2>&1 && return 0
    kill -0 "$sound_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
