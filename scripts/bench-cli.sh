#!/usr/bin/env bash
# The whole mozura-cli process (start, lock, read, print) on the 40-year book against cat of
# the same files, interleaved: prints the medians, the middle half of the runs and the ratio
# with its goal. Output goes to /dev/null for both.
# Usage: bench-cli.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "$1"); runs=${2:-9}
here=$(dirname "$(realpath "$0")")
# A book that an older make_book wrote may lack the items searched for.
[ "$build/startup-book/mozu.env" -nt "$build/bench/make_book" ] || rm -rf "$build/startup-book"
bash "$here/large-book.sh" "$build"
cd "$build/startup-book"

# The month files of the accounts for the months given as yymm.
monthFiles() {
  local month account
  for month in "$@"; do
    for account in $(seq -w 0 32); do
      [ -e "data/G$account$month.d20" ] && echo "data/G$account$month.d20"
    done
  done
}
# The twelve months up to the current one, which a search reads.
searched=$(for i in $(seq 0 11); do date -d "$(date +%Y-%m-15) -$i month" +%y%m; done)
searchFiles=$(monthFiles $searched)
reported=$(for y in $(seq 17 26); do for m in $(seq -w 1 12); do echo "$y$m"; done; done)
reportFiles="data/menuna.dat $(monthFiles $reported)"

# Microseconds of one run of the command given.
timed() {
  local start=${EPOCHREALTIME/./}
  "$@" > /dev/null
  echo $(( ${EPOCHREALTIME/./} - start ))
}
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$runs"); do
  echo "search $(timed "$build/mozura-cli" search item パン)"
  # shellcheck disable=SC2086
  echo "search-cat $(timed cat $searchFiles)"
  echo "report $(timed "$build/mozura-cli" report 1701 2612)"
  # shellcheck disable=SC2086
  echo "report-cat $(timed cat $reportFiles)"
done | awk "$(cat "$here/medians.awk")"'
  { t[$1] = t[$1] " " $2 }
  END {
    printf "%-40s %9s %13s %9s %13s %7s  %s\n", "process (median)", "ms", "middle half", "cat ms",
      "middle half", "ratio", "goal"
    split("search report", names, " ")
    split("mozura-cli search item (12 months)|mozura-cli report 1701 2612 (120 months)", labels, "|")
    for (k = 1; k <= 2; k++) {
      n = names[k]; p = median(t[n]) / 1000; c = median(t[n "-cat"]) / 1000
      printf "%-40s %9.1f %13s %9.1f %13s %6.2fx  <= 1.3x %s\n", labels[k], p, quartiles(t[n], 1000), c,
        quartiles(t[n "-cat"], 1000), p / c, p / c <= 1.3 ? "met" : "NOT MET"
    }
    printf "(medians of %d interleaved runs each)\n", sorted(t["search"], unused)
  }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
