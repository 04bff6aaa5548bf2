#!/usr/bin/env bash
# Runs the launcher as installed (bin/ beside share/mozura/data) on a scratch HOME, with a
# stand-in program that tells where it was started.
set -euo pipefail
launcher=$1 template=$2
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/usr/bin" "$work/usr/share/mozura"
cp "$launcher" "$work/usr/bin/mozura-launcher"
cp -R "$template" "$work/usr/share/mozura/data"
printf '#!/bin/sh\npwd > "$HOME/started-in"; echo "$@" > "$HOME/arguments"\n' > "$work/usr/bin/mozura"
chmod +x "$work/usr/bin/mozura" "$work/usr/bin/mozura-launcher"
start() { env -u XDG_DATA_HOME HOME="$work/home" "$@" "$work/usr/bin/mozura-launcher" a b; }
mkdir "$work/home"

# First use: the folder is made from the template, with mozu.env naming its data directory.
start
folder=$work/home/.local/share/mozura
[ "$(cat "$work/home/started-in")" = "$folder" ] || fail "started in $(cat "$work/home/started-in")"
[ "$(cat "$work/home/arguments")" = "a b" ] || fail "arguments not handed on"
diff -r "$template" "$folder/data" || fail "data directory is not the template"
[ "$(od -An -c "$folder/mozu.env" | tr -s ' ')" = ' " d a t a / " \r \n' ] || fail "mozu.env"
[ "$(ls -A "$work/home/.local/share")" = mozura ] || fail "left something beside the folder"

# Later uses never touch the folder, whatever it holds now.
printf 'changed' > "$folder/data/menuna.dat"
rm "$folder/mozu.env"
start
[ "$(cat "$folder/data/menuna.dat")" = changed ] || fail "existing data changed"
[ ! -e "$folder/mozu.env" ] || fail "mozu.env written into an existing folder"

# XDG_DATA_HOME is used when it is an absolute path; a relative one is ignored.
start XDG_DATA_HOME="$work/xdg"
[ -f "$work/xdg/mozura/mozu.env" ] || fail "XDG_DATA_HOME not used"
rm -rf "$folder"
(cd "$work" && start XDG_DATA_HOME=relative)
[ -f "$folder/mozu.env" ] && [ ! -e "$work/relative" ] || fail "relative XDG_DATA_HOME not ignored"
echo "launcher ok"
