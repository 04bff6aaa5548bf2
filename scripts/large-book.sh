#!/usr/bin/env bash
# Writes the benchmarks' large book once: 33 accounts x 40 years x 200 lines up to the current
# month, in BUILD_DIR/startup-book with mozu.env naming its data directory.
# Usage: large-book.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
book=$build/startup-book
[ -e "$book/mozu.env" ] && exit 0
rm -rf "$book"; mkdir -p "$book/data"
cp "$(dirname "$0")/../demo-data/menuna.dat" "$book/data/"
# The writer is a benchmark target, which a plain build leaves out.
[ -x "$build/bench/make_book" ] || cmake --build "$build" --target make_book >&2
echo "writing a book of 33 accounts x 40 years x 200 lines to $book ..." >&2
"$build/bench/make_book" "$book/data/" 33 40 200
printf '"data/"\r\n' > "$book/mozu.env"
