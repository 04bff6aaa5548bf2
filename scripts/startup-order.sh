#!/usr/bin/env bash
# Writes app/startup_order.ld: the program's functions that a start runs up to its first paint
# (on the demo book and on the 40-year book, under callgrind and Xvfb), for the linker to put
# side by side. A start then faults in a few 64 KiB blocks of the program's code instead of
# most of them. Rerun after larger changes of what a start does; a function missing from the
# list is only placed with the rest.
# Usage: startup-order.sh BUILD_DIR (built with the program and make_book)
set -euo pipefail
build=$(realpath "$1")
source=$(dirname "$(realpath "$0")")/..
bash "$source/scripts/large-book.sh" "$build"
bash "$source/scripts/demo-run-dir.sh" "$build/demo/mozura-demo" "$build/startup-demo-book"
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
for book in startup-demo-book startup-book; do
  (cd "$build/$book" && MOZURA_FIRST_PAINT=1 xvfb-run -a -s "-screen 0 1280x800x24 -noreset" \
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/$book.out" \
    "$build/mozura" > "$work/$book.log" 2>&1) || { cat "$work/$book.log"; exit 1; }
done
# Every function of the program's own code that callgrind saw run, in the order first seen;
# a constructor or destructor under both of its names, as the compiler may emit either. The
# functions are told by the program's symbols, not by callgrind's object, which at times is
# unnamed.
nm -P --defined-only "$build/mozura" | awk '$2 ~ /^[tTwW]$/ { print $1 }' > "$work/own"
awk '
  FNR == NR { own[$1]; next }
  match($0, /^c?fn=\([0-9]+\)/) {
    id = substr($0, RSTART, RLENGTH); sub(/^c?fn=/, "", id)
    rest = substr($0, RSTART + RLENGTH + 1)
    if (rest != "") name[FILENAME id] = rest
    if ($0 ~ /^c/ || !((f = name[FILENAME id]) in own)) next
    variants[1] = f; n = 1
    g = f; if (sub(/C1E/, "C2E", g) || sub(/D1E/, "D2E", g)) variants[++n] = g
    g = f; if (sub(/C2E/, "C1E", g) || sub(/D2E/, "D1E", g)) variants[++n] = g
    for (k = 1; k <= n; k++)
      if (!(variants[k] in seen)) { seen[variants[k]]; order[++count] = variants[k] }
  }
  END {
    print "/* Written by scripts/startup-order.sh: the functions a start runs, side by side. */"
    print "SECTIONS {"
    print "  .text.startup_order : {"
    print "    *(.text.startup .text.startup.*)"
    # The C runtime'"'"'s entry and the helpers it calls, which callgrind sees unnamed.
    print "    *crt1.o(.text) *crtbegin*.o(.text)"
    for (k = 1; k <= count; k++) printf "    *(.text.%s)\n", order[k]
    print "  }"
    print "}"
    print "INSERT BEFORE .text;"
  }' "$work/own" "$work/startup-demo-book.out" "$work/startup-book.out" > "$work/startup_order.ld"
count=$(grep -c '^    \*(\.text\._' "$work/startup_order.ld")
if [ "$count" -lt 100 ]; then echo "only $count functions named; run again" >&2; exit 1; fi
cp "$work/startup_order.ld" "$source/app/startup_order.ld"
echo "$count functions in app/startup_order.ld"
