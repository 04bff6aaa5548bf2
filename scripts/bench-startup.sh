#!/usr/bin/env bash
# Start-up to first paint of the program, on the demo book and on a book of 33 accounts x 40
# years x 200 lines, against a bare window and the Japanese floor (a main window with a menu
# and a Japanese label), all under Xvfb and interleaved: prints the medians, the ratios to
# the Japanese floor with their goals and to the bare window, and the peak memory of each.
# Usage: bench-startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "$1"); runs=${2:-9}
large=$build/startup-book
bash "$(dirname "$0")/large-book.sh" "$build"
demo=$build/startup-demo-book
bash "$(dirname "$0")/demo-run-dir.sh" "$build/demo/mozura-demo" "$demo"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
export MOZURA_FIRST_PAINT=1 large demo build runs
xvfb-run -a -s "-screen 0 1280x800x24 -noreset" bash -c '
  # Prints "microseconds kilobytes" for one start of the program given: the time from launch
  # until its "first-paint" line arrives (what follows, the teardown, is not start-up), and
  # its peak memory as /usr/bin/time reports it once the process has ended.
  measure() {
    local start memory=$(mktemp)
    start=${EPOCHREALTIME/./}
    { /usr/bin/time -f "%M" -o "$memory" "$@" 2>&1 >/dev/null; } | {
      local painted=none
      while IFS= read -r line; do
        if [ "$line" = first-paint ]; then painted=$(( ${EPOCHREALTIME/./} - start )); break; fi
      done
      cat >/dev/null
      echo -n "$painted"
    }
    echo " $(tail -n 1 "$memory")"
    rm -f "$memory"
  }
  (cd "$demo" && "$build/mozura" >/dev/null 2>&1) || true   # warm the caches once
  for i in $(seq "$runs"); do
    echo "demo $(cd "$demo" && measure "$build/mozura")"
    echo "large $(cd "$large" && measure "$build/mozura")"
    echo "japanese $(measure "$build/bench/japanese_window")"
    echo "bare $(measure "$build/bench/bare_window")"
  done' | awk "$(cat "$(dirname "$0")/medians.awk")"'
  { t[$1] = t[$1] " " $2; m[$1] = m[$1] " " $3 }
  END {
    split("demo large japanese bare", names, " ")
    for (k = 1; k <= 4; k++) if (t[names[k]] ~ /none/ || !length(t[names[k]])) {
      print "a start wrote no first-paint line"; exit 1
    }
    jt = median(t["japanese"]) / 1000; jm = median(m["japanese"]) / 1024
    bt = median(t["bare"]) / 1000; bm = median(m["bare"]) / 1024
    printf "%-36s %9s %13s %9s %7s %11s %7s %11s  %s\n", "first paint (median)", "ms", "middle half",
      "MiB", "ratio", "memory", "to bare", "memory", "goal"
    for (k = 1; k <= 4; k++) {
      n = names[k]; ms = median(t[n]) / 1000; mib = median(m[n]) / 1024
      label = n == "demo" ? "program, demo book" : n == "large" ? "program, 40-year book" : \
              n == "japanese" ? "Japanese floor" : "bare window"
      goal = n == "demo" || n == "large" ? sprintf("%s %s", ms / jt <= 1.15 ? "met" : "NOT MET",
                                                  mib - jm <= 2.5 ? "met" : "NOT MET") : ""
      printf "%-36s %9.1f %13s %9.1f %6.2fx %+7.1f MiB %6.2fx %+7.1f MiB  %s\n", label, ms,
        quartiles(t[n], 1000), mib, ms / jt, mib - jm, ms / bt, mib - bm, goal
    }
    printf "(ratio and memory against the Japanese floor, then the bare window; goals: within 1.15x and\n"
    printf " +2.5 MiB of the Japanese floor)\n"
    printf "(medians of %d interleaved runs each)\n", sorted(t["demo"], unused)
  }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
