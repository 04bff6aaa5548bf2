#!/usr/bin/env bash
# Writes the manual page of mozura-cli: the template with its COMMANDS section taken from the
# program's own help, so that the page lists exactly the commands the program has.
# Usage: commands.sh mozura-cli template output
set -euo pipefail
cli=$1 template=$2 output=$3

commands=$("$cli" --help | awk '
  /^コマンド:/ { inside = 1; next }
  inside && /^  [a-z]/ {
    name = $1; sub(/^  [^ ]+ +/, ""); gsub(/\\/, "\\\\"); gsub(/^\./, "\\&.")
    printf ".TP\n.B %s\n%s\n", name, $0
  }')
[ -n "$commands" ] || { echo "no commands in the help of $cli" >&2; exit 1; }
awk -v commands="$commands" '$0 == "@COMMANDS@" { print commands; next } { print }' \
  "$template" > "$output"
