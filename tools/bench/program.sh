# Puts the program to measure where the benchmark runners start it: a copy of
# hushvale.exe (the build's own, or HUSHVALE_EXE) in a folder of its own with
# a settings file for day mode, the night two hours long and eight hours away,
# so that no sound change falls into a run. Builds the runners and their floor
# programs too.

stage_program() {
  local build=$1 folder=$2
  cmake --build "$build" -j "$hushvale_jobs" \
    --target bench_startup bench_memory bench_idle bench_requests bench_minimal_tray \
    bench_idle_floor >/dev/null
  local exe=${HUSHVALE_EXE:-}
  if [ -z "$exe" ]; then
    cmake --build "$build" -j "$hushvale_jobs" --target hushvale >/dev/null ||
      { echo "cannot build hushvale.exe; give one as HUSHVALE_EXE" >&2; return 1; }
    exe="$build/hushvale.exe"
  fi
  mkdir -p "$folder"
  cp "$exe" "$folder/hushvale.exe"
  local hour=$((10#$(date +%H)))
  cat >"$folder/hushvale.ini" <<INI
[Time]
SoundOff=$(printf '%02d' $(((hour + 8) % 24))):00:00
SoundOn=$(printf '%02d' $(((hour + 10) % 24))):00:00
[Monitor]
MonitorOff=1
AwayTimeClicks=300000
AwayTimeMinutes=5
INI
}

# "exe size: ..." of the staged program, stripped of its symbols.
stripped_size_line() {
  local folder=$1
  x86_64-w64-mingw32-strip -o "$folder/hushvale.stripped.exe" "$folder/hushvale.exe"
  local bytes
  bytes=$(stat -c %s "$folder/hushvale.stripped.exe")
  awk -v bytes="$bytes" 'BEGIN {
    printf "exe size: hushvale.exe stripped = %.2f MiB, %d bytes (target <= 2 MiB)\n",
      bytes / 1048576, bytes }'
}
