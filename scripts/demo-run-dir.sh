#!/usr/bin/env bash
# Makes a run directory on the demo book: data/ from demo-data/ filled by mozura-demo, and
# mozu.env naming data/. A directory that exists already is left as it is.
set -euo pipefail
demo=$(realpath "$1"); rundir=$2
template=$(dirname "$(realpath "$0")")/../demo-data
if [ -e "$rundir" ]; then
  [ -e "$rundir/mozu.env" ] || echo "$rundir exists without mozu.env; left as it is" >&2
  exit 0
fi
mkdir -p "$(dirname "$rundir")"
staging=$(mktemp -d "$(dirname "$rundir")/.$(basename "$rundir").XXXXXX")
trap 'rm -rf "$staging"' EXIT
cp -r "$template" "$staging/data"
"$demo" "$staging/data"
printf '"data/"\r\n' > "$staging/mozu.env"
mv -T "$staging" "$rundir"
trap - EXIT
