#!/usr/bin/env bash
# Starts the program under Xvfb in its run directory and saves a picture of the screen.
set -euo pipefail
program=$(realpath "$1"); rundir=$2; out=$(realpath -m "$3")
cd "$rundir"
xvfb-run -a -s "-screen 0 1280x800x24 -noreset" bash -c "
  '$program' & pid=\$!
  sleep 2
  xwd -root -silent | /usr/bin/convert xwd:- '$out'
  kill \$pid"
echo "$out"
