#!/usr/bin/env bash
# check-no-leftovers.sh PREFIX: fails, listing them, when processes of the
# Wine prefix PREFIX are still running; a process belongs to the prefix when
# its environment names it as WINEPREFIX.
set -uo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PREFIX" >&2; exit 2; }
source "$(dirname "$0")/winenv.sh"
mapfile -t left < <(hushvale_prefix_pids "$1")
[ ${#left[@]} -eq 0 ] && exit 0
echo "processes of the Wine prefix $1 are still running:" >&2
for pid in "${left[@]}"; do
  args=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)
  echo "  $pid ${args:-(gone)}" >&2
done
exit 1
