#!/usr/bin/env bash
# Starts the program under Xvfb on a fresh demo book and saves a picture of its main window.
set -euo pipefail
program=$(realpath "$1"); demo=$2; out=$(realpath -m "$3")
scratch=$(mktemp -d); trap 'rm -rf "$scratch"' EXIT
bash "$(dirname "$0")/demo-run-dir.sh" "$demo" "$scratch/run"
mkdir -p "$(dirname "$out")"
cd "$scratch/run"
XDG_CONFIG_HOME=$scratch/config xvfb-run -a -s "-screen 0 1280x800x24 -noreset" bash -c "
  set -e
  '$program' & pid=\$!
  trap 'kill \$pid' EXIT
  window=\$(xdotool search --sync --onlyvisible --class mozura | head -n 1)
  sleep 1
  import -window \"\$window\" '$out'"
echo "$out"
