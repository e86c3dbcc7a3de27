# Counts the requests of two processes in a Wine server log (wineserver -d1)
# between the lines that name the begin and end markers of bench_requests,
# and prints them a second, by request name, for the floor and the program,
# with the ratio of their totals.
#   awk -v floor=PID -v hushvale=PID -v seconds=N -f count-requests.awk LOG
# PIDs are as the log writes them: four or more lowercase hex digits. A line of the log is
# "TID: name( arguments )" for a request, "TID: name() = STATUS ..." for its
# reply; the process of a thread is learnt from the log itself: a process's
# first thread says its pid, and a thread made in its own process by
# new_thread( process=ffffffff ) belongs to the process of its maker.
function thread_of(line) { return substr(line, 1, index(line, ":") - 1) }

BEGIN {
  if (floor == "" || hushvale == "" || seconds <= 0) {
    print "usage: awk -v floor=PID -v hushvale=PID -v seconds=N -f count-requests.awk LOG" > "/dev/stderr"
    exit 2
  }
}

/^[0-9a-f]+: init_first_thread\(\) = 0 / {
  match($0, /pid=[0-9a-f]+, tid=[0-9a-f]+/)
  split(substr($0, RSTART, RLENGTH), ids, /[=,]/)
  process[ids[4]] = ids[2]
  next
}
/^[0-9a-f]+: new_thread\( / {
  own_process[thread_of($0)] = index($0, "process=ffffffff,") > 0
  next
}
/^[0-9a-f]+: new_thread\(\) = 0 / {
  maker = thread_of($0)
  if (own_process[maker]) {
    match($0, /tid=[0-9a-f]+/)
    process[substr($0, RSTART + 4, RLENGTH - 4)] = process[maker]
  }
  next
}
/HushvaleRequestsBegin/ { counting = 1; next }
/HushvaleRequestsEnd/ { counting = 0; ended = 1; next }
counting && /^[0-9a-f]+: [a-z_0-9]+\( / {
  owner = process[thread_of($0)]
  if (owner != floor && owner != hushvale) next
  name = substr($0, index($0, " ") + 1)
  name = substr(name, 1, index(name, "(") - 1)
  count[owner, name]++
  total[owner]++
  names[name] = 1
}

END {
  if (!ended) {
    print "error: the log has no complete measurement" > "/dev/stderr"
    exit 1
  }
  printf "requests a second over %d s, by request:\n", seconds
  printf "  %-28s %10s %10s\n", "request", "floor", "hushvale"
  sorted = ""
  for (name in names) sorted = sorted name "\n"
  n = split(sorted, list, "\n")
  for (i = 1; i < n; i++)
    for (j = i + 1; j < n; j++)
      if (count[hushvale, list[j]] + count[floor, list[j]] > \
          count[hushvale, list[i]] + count[floor, list[i]] ||
          (count[hushvale, list[j]] + count[floor, list[j]] == \
           count[hushvale, list[i]] + count[floor, list[i]] && list[j] < list[i])) {
        swap = list[i]; list[i] = list[j]; list[j] = swap
      }
  for (i = 1; i < n; i++)
    printf "  %-28s %10.2f %10.2f\n", list[i], count[floor, list[i]] / seconds,
           count[hushvale, list[i]] / seconds
  printf "  %-28s %10.2f %10.2f\n", "all", total[floor] / seconds, total[hushvale] / seconds
  if (total[floor] == 0) {
    print "error: no request of the floor program in the log" > "/dev/stderr"
    exit 1
  }
  printf "requests: hushvale/floor = %.2f (target <= 1.10)\n", total[hushvale] / total[floor]
}
