#!/usr/bin/env bash
# Which book the program and the command line open, on the built programs laid out as the
# package installs them (bin/ beside share/mozura/data) and on a scratch HOME.
# Usage: book_location_test.sh MOZURA MOZURA-CLI TEMPLATE VERSION
set -euo pipefail
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
template=$3 version=$4
mkdir -p "$work/usr/bin" "$work/usr/share/mozura"
cp "$1" "$2" "$work/usr/bin/"
cp -R "$template" "$work/usr/share/mozura/data"

# A book whose one account has the given four-letter name.
book() {
  mkdir -p "$1"
  cp "$template/menuna.dat" "$1/"
  printf '%s\r\n' "$2" > "$1/口座名.dat"
}
book "$work/given/data" GIVN
printf '"data/"\r\n' > "$work/given/mozu.env"
book "$work/plain" PLAN
book "$work/env-here/kept" HENV
printf '"kept/"\r\n' > "$work/env-here/mozu.env"
book "$work/book-here" HBOK
mkdir -p "$work/nowhere" "$work/empty" "$work/env-to-nothing"
printf '"%s/missing/"\r\n' "$work" > "$work/env-to-nothing/mozu.env"
user=home/.local/share/mozura

# The first account of the template.
first_account=$(head -1 "$template/口座名.dat" | iconv -f CP932 -t UTF-8 | tr -d '\r')

# name | current directory | --data | the folder of the book found, or "refused"
cases="
a --data folder holding mozu.env|nowhere|given|given/data
a --data data folder|nowhere|plain|plain
--data before mozu.env here|env-here|plain|plain
mozu.env here|env-here||env-here/kept
a book here|book-here||book-here
neither: the user's book, made from the template|nowhere||$user/data
a --data folder that does not exist|nowhere|missing|refused
a --data folder without a book|nowhere|empty|refused
mozu.env here naming no book|env-to-nothing||refused"

# Runs a program in a case's directory with the scratch HOME and no display:
# start DIRECTORY DATA [VARIABLE=VALUE...] PROGRAM [ARGUMENT...]
start() {
  local directory=$1 data=$2; shift 2
  local variables=(); while [[ $1 == *=* ]]; do variables+=("$1"); shift; done
  local program=$1; shift
  local option=(); [ -z "$data" ] || option=(--data "$work/$data")
  (cd "$work/$directory" && env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY \
     HOME="$work/home" "${variables[@]}" $program "${option[@]}" "$@")
}

while IFS='|' read -r name directory data expected; do
  [ -n "$name" ] || continue
  for program in cli window; do
    rm -rf "$work/home"; mkdir "$work/home"
    find "$work" -name mozura.lock -delete
    # The command line names the account of the book it should find.
    account=GIVN
    [ "$expected" != "$user/data" ] || account=$first_account
    [ "$expected" = refused ] || [ "$expected" = "$user/data" ] ||
      account=$(tr -d '\r' < "$work/$expected/口座名.dat")
    if [ $program = cli ]; then
      set +e
      out=$(start "$directory" "$data" "$work/usr/bin/mozura-cli" show "$account" 2>&1)
      status=$?; set -e
    else
      set +e
      out=$(start "$directory" "$data" QT_QPA_PLATFORM=offscreen MOZURA_FIRST_PAINT=1 \
              "timeout 60 $work/usr/bin/mozura" 2>&1)
      status=$?; set -e
    fi
    if [ "$expected" = refused ]; then
      [ $status -eq 1 ] || fail "$program, $name: exit $status, not 1"
      [[ $out == *"に家計簿がありません（menuna.dat がありません）"* ]] ||
        fail "$program, $name: said $out"
      [ -z "$(find "$work" -name mozura.lock)" ] || fail "$program, $name: a book was opened"
      [ ! -e "$work/missing" ] || fail "$program, $name: made the missing folder"
      continue
    fi
    [ $status -eq 0 ] || fail "$program, $name: exit $status: $out"
    folder=$work/$expected
    if [ $program = cli ]; then
      [[ $out == "$account  "* ]] || fail "$program, $name: showed $out"
    else
      [ "$(find "$work" -name mozura.lock)" = "$folder/mozura.lock" ] ||
        fail "$program, $name: locked $(find "$work" -name mozura.lock)"
    fi
  done
done <<< "$cases"

# The user's book as the template makes it, with a mozu.env naming its data folder.
rm -rf "$work/home"; mkdir "$work/home"
(cd "$work/nowhere" && HOME="$work/home" "$work/usr/bin/mozura-cli" check > /dev/null)
folder=$work/$user
for file in "$template"/*; do
  cmp "$file" "$folder/data/$(basename "$file")" || fail "user's book is not the template"
done
[ "$(od -An -c "$folder/mozu.env" | tr -s ' ')" = ' " d a t a / " \r \n' ] || fail "mozu.env"
[ "$(ls -A "$work/home/.local/share")" = mozura ] || fail "left something beside the folder"
# ... and never changed afterwards, whatever it holds; an absolute XDG_DATA_HOME is used.
rm "$folder/mozu.env"
! (cd "$work/nowhere" && HOME="$work/home" "$work/usr/bin/mozura-cli" check 2> /dev/null) ||
  fail "a user's folder without a book was used"
[ ! -e "$folder/mozu.env" ] || fail "mozu.env written into an existing folder"
(cd "$work/nowhere" && XDG_DATA_HOME="$work/xdg" "$work/usr/bin/mozura-cli" check > /dev/null)
[ -f "$work/xdg/mozura/mozu.env" ] || fail "XDG_DATA_HOME not used"

# Without a home there is no user's book, and nothing is made here.
! (cd "$work/nowhere" && env -u HOME -u XDG_DATA_HOME "$work/usr/bin/mozura-cli" check 2> /dev/null) ||
  fail "a book was found without a home"
[ -z "$(ls -A "$work/nowhere")" ] || fail "made files without a home"

# The help and the version need neither a book nor a display.
for program in mozura mozura-cli; do
  for option in --help --version; do
    out=$(cd "$work/empty" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
            HOME="$work/nowhere" "$work/usr/bin/$program" $option) ||
      fail "$program $option failed"
    [ -n "$out" ] || fail "$program $option said nothing"
  done
  [ "$("$work/usr/bin/$program" --version)" = "$program $version" ] || fail "$program version"
done
echo "book location ok"
