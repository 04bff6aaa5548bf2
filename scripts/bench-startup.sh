#!/usr/bin/env bash
# Start-up to first paint of the program against a bare window of the same toolkit, under
# Xvfb, interleaved: prints both medians, their ratio and the peak memory of each.
# Usage: bench-startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "$1"); runs=${2:-9}
book=$build/startup-book
if [ ! -e "$book/mozu.env" ]; then
  rm -rf "$book"; mkdir -p "$book/data"
  cp "$(dirname "$0")/../demo-data/menuna.dat" "$book/data/"
  echo "writing a book of 33 accounts x 40 years x 200 lines to $book ..."
  "$build/bench/make_book" "$book/data/" 33 40 200
  printf '"data/"\r\n' > "$book/mozu.env"
fi
export MOZURA_FIRST_PAINT=1 book build runs
xvfb-run -a -s "-screen 0 1280x800x24 -noreset" bash -c '
  cd "$book"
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
  "$build/mozura" >/dev/null 2>&1 || true   # warm the caches once
  for i in $(seq "$runs"); do
    echo "program $(measure "$build/mozura")"
    echo "bare $(measure "$build/bench/bare_window")"
  done' | awk '
  { t[$1] = t[$1] " " $2; m[$1] = m[$1] " " $3 }
  function sorted(list, a,   n, i, j, x) {
    n = split(list, a, " ")
    for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
    return n
  }
  function median(list,   a, n) {
    n = sorted(list, a)
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  function quartiles(list, scale,   a, n) {  # the middle half of the runs
    n = sorted(list, a)
    return sprintf("%.1f-%.1f", a[int(n / 4) + 1] / scale, a[n - int(n / 4)] / scale)
  }
  END {
    if (t["program"] t["bare"] ~ /none/ || !length(t["program"]) || !length(t["bare"])) {
      print "a start wrote no first-paint line"; exit 1
    }
    p = median(t["program"]) / 1000; b = median(t["bare"]) / 1000
    pm = median(m["program"]) / 1024; bm = median(m["bare"]) / 1024
    printf "first paint: program %.1f ms (%s), bare window %.1f ms (%s), ratio %.2f\n",
      p, quartiles(t["program"], 1000), b, quartiles(t["bare"], 1000), p / b
    printf "peak memory: program %.1f MiB, bare window %.1f MiB, difference %.1f MiB\n", pm, bm, pm - bm
    printf "(medians of %d interleaved runs each; in brackets the middle half of the runs)\n",
      sorted(t["program"], unused)
  }'
