#!/usr/bin/env bash
# Checks tools/lib/wine-test-launcher against a stand-in for wine whose runs
# follow a script: a process that failed before printing anything runs once
# more, and nothing else does; the output and the status are the program's own.
set -uo pipefail
launcher="$(cd "$(dirname "$0")" && pwd)/wine-test-launcher"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stand-in takes its Nth run's behaviour from the Nth word of $PLAN:
# "silent:S" exits with status S printing nothing, "prints:S" prints a
# GoogleTest line and exits with S, "stderr:S" writes to stderr only;
# "passedloader:S" and "failedloader:S" report passed or failed tests and then
# the host loader's failure at exit.
cat >"$work/wine" <<'STAND_IN'
#!/usr/bin/env bash
runs=$(($(cat "$RUNS" 2>/dev/null || echo 0) + 1))
echo "$runs" >"$RUNS"
read -r -a steps <<<"$PLAN"
step=${steps[$((runs - 1))]}
case "${step%%:*}" in
  prints) echo "Running main() from gtest_main.cc ($*)" ;;
  stderr) echo "wine: a message" >&2 ;;
  passedloader | failedloader)
    [ "${step%%:*}" = passedloader ] && echo "[  PASSED  ] 1 test." || echo "[  FAILED  ] A.B"
    echo "Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion failed!" >&2
    ;;
esac
exit "${step#*:}"
STAND_IN
chmod +x "$work/wine"

failures=0
# case PLAN STATUS RUNS RETRIES: the launcher's status, how many times the
# program ran, and how many retries the log holds.
case_of() {
  local plan=$1 want_status=$2 want_runs=$3 want_retries=$4
  rm -f "$work/runs" "$work/retries" "$work/out"
  PLAN=$plan RUNS="$work/runs" HUSHVALE_WINE_RETRY_LOG="$work/retries" \
    "$launcher" "$work/wine" test.exe --gtest_filter=A.B >"$work/out" 2>/dev/null
  local status=$? runs retries
  runs=$(cat "$work/runs")
  retries=0
  [ -e "$work/retries" ] && retries=$(wc -l <"$work/retries")
  if [ "$status $runs $retries" != "$want_status $want_runs $want_retries" ]; then
    echo "wine-test-launcher, plan '$plan': status, runs, retries are" \
      "$status $runs $retries, not $want_status $want_runs $want_retries" >&2
    failures=$((failures + 1))
  fi
}

case_of "prints:0" 0 1 0
case_of "prints:1" 1 1 0
case_of "silent:0" 0 1 0
case_of "silent:3 prints:0" 0 2 1
case_of "silent:3 silent:5" 5 2 1
case_of "silent:3 prints:1" 1 2 1
case_of "stderr:3 prints:0" 0 2 1
case_of "passedloader:127 prints:0" 0 2 1
case_of "passedloader:127 passedloader:127" 127 2 1
case_of "failedloader:127 prints:0" 127 1 0
case_of "prints:1 prints:0" 1 1 0

for plan in "prints:0" "silent:3 prints:0"; do
  rm -f "$work/runs"
  PLAN=$plan RUNS="$work/runs" "$launcher" "$work/wine" test.exe --x >"$work/out" 2>/dev/null
  if [ "$(cat "$work/out")" != "Running main() from gtest_main.cc (test.exe --x)" ]; then
    echo "wine-test-launcher, plan '$plan', changed the program's output or arguments:" \
      "$(cat "$work/out")" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
