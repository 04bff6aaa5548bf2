#!/usr/bin/env bash
# Stops a process that books 120-month carry-forwards and transfers with SIGKILL at random
# moments, on real files; after each stop, recovers as a start would and checks the book.
# Usage: scripts/kill-test.sh DRIVER [KILLS]
set -euo pipefail

driver=$1
kills=${2:-1000}
book=$(mktemp -d "${TMPDIR:-/tmp}/mozura-kill-XXXXXX")
trap 'rm -rf "$book"' EXIT

"$driver" setup "$book"
broken=0
interrupted=0
for ((k = 1; k <= kills; k++)); do
  "$driver" work "$book" &
  worker=$!
  sleep "0.$(printf '%03d' $((RANDOM % 400)))"
  kill -KILL "$worker"
  wait "$worker" 2>/dev/null || true
  [ -e "$book/mozura.jnl" ] && interrupted=$((interrupted + 1))
  if ! out=$("$driver" check "$book"); then
    broken=$((broken + 1))
    echo "kill $k: $out"
  fi
done
echo "$kills kills ($interrupted in the middle of a command), $broken inconsistent after recovery"
[ "$broken" -eq 0 ]
