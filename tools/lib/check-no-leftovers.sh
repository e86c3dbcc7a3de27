#!/usr/bin/env bash
# check-no-leftovers.sh PREFIX: fails, listing them, when processes of the
# Wine prefix PREFIX are still running; a process belongs to the prefix when
# its environment names it as WINEPREFIX. Reads /proc with shell built-ins
# only, so that nothing it starts can be counted.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
wanted="WINEPREFIX=$1"
left=()
for dir in /proc/[0-9]*; do
  pid=${dir#/proc/}
  [ "$pid" = "$$" ] && continue
  while IFS= read -r -d '' entry; do
    if [ "$entry" = "$wanted" ]; then
      left+=("$pid")
      break
    fi
  done 2>/dev/null <"$dir/environ"
done
[ ${#left[@]} -eq 0 ] && exit 0
echo "processes of the Wine prefix $1 are still running:" >&2
for pid in "${left[@]}"; do
  args=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)
  echo "  $pid ${args:-(gone)}" >&2
done
exit 1
