#!/usr/bin/env bash
# Runs the launcher as installed on a scratch HOME, with a stand-in program that tells where
# it was started and with what.
set -euo pipefail
launcher=$1
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/usr/bin" "$work/home" "$work/here"
cp "$launcher" "$work/usr/bin/mozura-launcher"
printf '#!/bin/sh\npwd > "$HOME/started-in"; echo "$@" > "$HOME/arguments"\n' > "$work/usr/bin/mozura"
chmod +x "$work/usr/bin/mozura" "$work/usr/bin/mozura-launcher"
ln -s "$work/usr/bin/mozura-launcher" "$work/linked-launcher"

# The program is found beside the launcher, through a link too, and finds the book itself.
(cd "$work/here" && HOME="$work/home" "$work/linked-launcher" --data "a b" c)
[ "$(cat "$work/home/started-in")" = "$work/here" ] || fail "started in $(cat "$work/home/started-in")"
[ "$(cat "$work/home/arguments")" = "--data a b c" ] || fail "arguments not handed on"
[ "$(ls -A "$work/home")" = "$(printf 'arguments\nstarted-in')" ] || fail "the launcher wrote files"
echo "launcher ok"
