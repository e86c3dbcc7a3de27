# Starts what the Windows tests and the program need under Wine, and stops it
# again: an X display (Xvfb), a PulseAudio daemon with a null sink, and a
# persistent wineserver with a booted private prefix. Each is started in the
# background with its standard streams detached. The prefix's own processes
# (services, the desktop, device drivers) are ended through the prefix's own
# server, which touches no other Wine environment on the machine; what is left
# of the server, PulseAudio and Xvfb are then stopped by their own pids, the
# last started first.
#
# Callers start the environment once and have it stopped however they end:
#   stop_windows_environment_on_exit
#   start_windows_environment BUILD_DIR

hushvale_pids=()
hushvale_desktop_pid=
hushvale_prefix=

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

hushvale_alive() {
  kill -0 "$1" 2>/dev/null
}

# The pids of the processes whose environment names PREFIX as WINEPREFIX, read
# with shell built-ins only so that the listing itself starts no process.
hushvale_prefix_pids() {
  local wanted="WINEPREFIX=$1" dir entry
  for dir in /proc/[0-9]*; do
    case "${dir#/proc/}" in "$$" | "$BASHPID") continue ;; esac
    while IFS= read -r -d '' entry; do
      if [ "$entry" = "$wanted" ]; then
        echo "${dir#/proc/}"
        break
      fi
    done 2>/dev/null <"$dir/environ"
  done
}

# Xvfb picks a free display itself and writes its number once it accepts
# connections, so two environments started at the same moment never race for
# the same one.
hushvale_start_xvfb() {
  local env_dir=$1
  local display_file="$env_dir/xvfb.display"
  : >"$display_file"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$display_file" </dev/null >"$env_dir/xvfb.log" 2>&1 &
  local pid=$!
  hushvale_pids+=("$pid")
  hushvale_wait_for "Xvfb" "[ -s '$display_file' ] || ! hushvale_alive $pid" 300
  local display
  display=$(head -n 1 "$display_file")
  if [ -z "$display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$env_dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$display"
}

hushvale_start_pulseaudio() {
  local env_dir=$1
  local pulse_dir="$env_dir/pulse"
  mkdir -p "$pulse_dir"
  rm -f "$pulse_dir/native"
  export PULSE_RUNTIME_PATH="$pulse_dir"
  export PULSE_STATE_PATH="$pulse_dir"
  export PULSE_SERVER="unix:$pulse_dir/native"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --load="module-null-sink sink_name=hushvale_null" \
    --load="module-native-protocol-unix socket=$pulse_dir/native auth-anonymous=1" \
    </dev/null >"$env_dir/pulseaudio.log" 2>&1 &
  hushvale_pids+=($!)
  hushvale_wait_for "PulseAudio" "[ -S '$pulse_dir/native' ]"
}

# hushvale_install_wine_fonts PREFIX: Wine's own fonts ("MS Sans Serif" with
# the system font's metrics, Tahoma), which Debian's fonts-wine brings, are
# found only in a prefix's font folder; without them a wider font stands in
# and cuts the window's texts.
hushvale_install_wine_fonts() {
  local fonts=/usr/share/wine/fonts target="$1/drive_c/windows/Fonts"
  [ -d "$fonts" ] || return 0
  mkdir -p "$target"
  cp -n "$fonts"/* "$target/"
}

hushvale_start_wine() {
  local env_dir=$1
  export WINEPREFIX="$env_dir/prefix"
  mkdir -p "$WINEPREFIX"
  hushvale_prefix=$WINEPREFIX
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  # In a session of its own, so that a signal to the caller's process group
  # (Ctrl-C, a CI timeout) leaves the server alive for the stop to end the
  # prefix's processes through it.
  # HUSHVALE_WINESERVER_TRACE=1 has the server log every request it serves
  # (-d1) to its log, for a benchmark to count them.
  local trace=()
  [ "${HUSHVALE_WINESERVER_TRACE:-}" = 1 ] && trace=(-d1)
  setsid wineserver -f -p "${trace[@]}" </dev/null >"$env_dir/wineserver.log" 2>&1 &
  hushvale_pids+=($!)
  wineboot -i </dev/null >"$env_dir/wineboot.log" 2>&1
  hushvale_install_wine_fonts "$WINEPREFIX"
  # The desktop (and the notification area in it) closes once no process is
  # left on it, and the next process to open a window starts it again: kept
  # up for the whole run, tests neither wait for it nor race its closing.
  wine explorer.exe /desktop </dev/null >"$env_dir/desktop.log" 2>&1 &
  hushvale_desktop_pid=$!
}

# TZ: local time under Wine comes from it. A zone a fraction of an hour away
# from UTC lets a test tell local time from UTC.
start_windows_environment() {
  local root=$1
  local env_dir="$root/winenv"
  mkdir -p "$env_dir"
  export TZ=${HUSHVALE_TZ:-Asia/Kolkata}
  hushvale_start_xvfb "$env_dir"
  hushvale_start_pulseaudio "$env_dir"
  hushvale_start_wine "$env_dir"
}

# The server's -k reaches only the processes that have connected to it. One
# that was being started just then (a driver host services.exe launched) is
# still on its way into Wine's loader, and later waits for good on a server
# that is gone: each is ended by its pid, found by the prefix in its
# environment. A process still being started may not show the prefix yet,
# so the prefix counts as empty only once it has stayed empty for two
# seconds (one second let a driver host through once in a loaded run).
hushvale_end_stragglers() {
  local prefix=$1 quiet=0 tries=300 left
  while [ "$quiet" -lt 20 ]; do
    if [ "$tries" -eq 0 ]; then
      echo "processes of $prefix outlived the stop: ${left[*]}" >&2
      return 0
    fi
    mapfile -t left < <(hushvale_prefix_pids "$prefix")
    if [ ${#left[@]} -eq 0 ]; then
      quiet=$((quiet + 1))
    else
      quiet=0
      kill -KILL "${left[@]}" 2>/dev/null || true
    fi
    sleep 0.1
    tries=$((tries - 1))
  done
}

# Safe to call more than once and after a start that failed half-way.
stop_windows_environment() {
  # The desktop of a run as short as its start may not even have become Wine
  # yet, so neither the server nor the prefix in its environment finds it:
  # it is ended by its own pid before anything else.
  if [ -n "$hushvale_desktop_pid" ]; then
    kill -KILL "$hushvale_desktop_pid" 2>/dev/null || true
    wait "$hushvale_desktop_pid" 2>/dev/null || true
    hushvale_desktop_pid=
  fi
  if [ -n "$hushvale_prefix" ]; then
    WINEPREFIX=$hushvale_prefix wineserver -k 2>/dev/null || true
    # Bounded: a server that did not take the -k would be waited for forever.
    WINEPREFIX=$hushvale_prefix timeout 60 wineserver -w 2>/dev/null || true
    hushvale_end_stragglers "$hushvale_prefix"
    hushvale_prefix=
  fi
  local i pid
  for ((i = ${#hushvale_pids[@]} - 1; i >= 0; i--)); do
    pid=${hushvale_pids[$i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  hushvale_pids=()
}

# An interrupted run still stops the environment: INT and TERM end the script
# with the usual status, and EXIT stops what was started.
stop_windows_environment_on_exit() {
  trap stop_windows_environment EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
