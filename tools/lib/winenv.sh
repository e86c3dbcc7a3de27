# Starts what the Windows tests and the program need under Wine, and stops it
# again: an X display (Xvfb), a PulseAudio daemon with a null sink, and a
# persistent wineserver with a booted private prefix. Each is started in the
# background with its standard streams detached and stopped by its own pid.

hushvale_pids=()

hushvale_wait_for() {
  local what=$1 test=$2 tries=${3:-100}
  while [ "$tries" -gt 0 ]; do
    eval "$test" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  echo "timed out waiting for $what" >&2
  return 1
}

start_windows_environment() {
  local root=$1
  local env_dir="$root/winenv"
  mkdir -p "$env_dir"

  local display=90
  while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
    display=$((display + 1))
  done
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp </dev/null >"$env_dir/xvfb.log" 2>&1 &
  hushvale_pids+=($!)
  hushvale_wait_for "Xvfb" "[ -e /tmp/.X11-unix/X$display ]"
  export DISPLAY=":$display"

  local pulse_dir="$env_dir/pulse"
  mkdir -p "$pulse_dir"
  export PULSE_RUNTIME_PATH="$pulse_dir"
  export PULSE_STATE_PATH="$pulse_dir"
  export PULSE_SERVER="unix:$pulse_dir/native"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --load="module-null-sink sink_name=hushvale_null" \
    --load="module-native-protocol-unix socket=$pulse_dir/native auth-anonymous=1" \
    </dev/null >"$env_dir/pulseaudio.log" 2>&1 &
  hushvale_pids+=($!)
  hushvale_wait_for "PulseAudio" "[ -S $pulse_dir/native ]"

  export WINEPREFIX="$env_dir/prefix"
  mkdir -p "$WINEPREFIX"
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  wineserver -f -p </dev/null >"$env_dir/wineserver.log" 2>&1 &
  hushvale_pids+=($!)
  wineboot -i </dev/null >"$env_dir/wineboot.log" 2>&1
}

stop_windows_environment() {
  local pid
  for ((i = ${#hushvale_pids[@]} - 1; i >= 0; i--)); do
    pid=${hushvale_pids[$i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  hushvale_pids=()
}
