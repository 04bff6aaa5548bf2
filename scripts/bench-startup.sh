#!/usr/bin/env bash
# Start-up to first paint of the program, on the demo book and on a 40-year book, against two
# floors of the same toolkit: a bare window and a Japanese window (a menu and a label in
# Japanese). Under Xvfb, interleaved: prints the medians, the ratios and the peak memory of
# each, and the machine's load before and after.
# Usage: bench-startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "$1"); runs=${2:-9}
scripts=$(dirname "$(realpath "$0")")
big=$build/startup-book demo=$build/startup-demo
if [ ! -e "$big/mozu.env" ]; then
  rm -rf "$big"; mkdir -p "$big/data"
  cp "$scripts/../demo-data/menuna.dat" "$big/data/"
  echo "writing a book of 33 accounts x 40 years x 200 lines to $big ..."
  "$build/bench/make_book" "$big/data/" 33 40 200
  printf '"data/"\r\n' > "$big/mozu.env"
fi
bash "$scripts/demo-run-dir.sh" "$build/demo/mozura-demo" "$demo"
echo "load before: $(uptime)"
export MOZURA_FIRST_PAINT=1 big demo build runs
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
  (cd "$big" && "$build/mozura" >/dev/null 2>&1) || true
  for i in $(seq "$runs"); do
    echo "demo $(cd "$demo" && measure "$build/mozura")"
    echo "bare $(measure "$build/bench/bare_window")"
    echo "40-year $(cd "$big" && measure "$build/mozura")"
    echo "japanese $(measure "$build/bench/japanese_window")"
  done' | awk -v runs="$runs" '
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
  function time(name) { return median(t[name]) / 1000 }
  function memory(name) { return median(m[name]) / 1024 }
  END {
    split("bare japanese demo 40-year", names, " ")
    for (i = 1; i <= 4; i++)
      if (t[names[i]] ~ /none/ || !length(t[names[i]])) { print "a start wrote no first-paint line"; exit 1 }
    printf "%-22s %9s %13s %9s %13s\n", "", "paint ms", "(middle half)", "peak MiB", "(middle half)"
    label["bare"] = "bare window"; label["japanese"] = "Japanese floor"
    label["demo"] = "program, demo book"; label["40-year"] = "program, 40-year book"
    for (i = 1; i <= 4; i++)
      printf "%-22s %9.1f %13s %9.1f %13s\n", label[names[i]], time(names[i]),
        quartiles(t[names[i]], 1000), memory(names[i]), quartiles(m[names[i]], 1024)
    for (i = 3; i <= 4; i++)
      printf "%s: %.2fx the bare window, %.2fx the Japanese floor (goal 1.15x); memory %+.1f MiB, %+.1f MiB (goal +2.5)\n",
        label[names[i]], time(names[i]) / time("bare"), time(names[i]) / time("japanese"),
        memory(names[i]) - memory("bare"), memory(names[i]) - memory("japanese")
    printf "(medians of %d interleaved runs each; in brackets the middle half of the runs)\n", runs
  }'
echo "load after: $(uptime)"
