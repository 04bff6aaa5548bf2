#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own (or beside it, for the
# command line and the windows). Usage: check-layers.sh [source root]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The folders each layer's files may include from.
declare -A allowed=(
  [text]="text"
  [store]="text store"
  [ledger]="text store ledger"
  [ui]="text store ledger ui"
  [cli]="text store ledger cli"
  [app]="text store ledger ui app reports settings"
  [reports]="text store ledger ui app reports settings"
  [settings]="text store ledger ui app reports settings"
)

climbs=0
for layer in "${!allowed[@]}"; do
  while IFS=: read -r file line include; do
    folder=${include#*\"}
    folder=${folder%%/*}
    [[ -d $folder ]] || continue # a Qt or system header
    if [[ " ${allowed[$layer]} " != *" $folder "* ]]; then
      echo "$file:$line: $layer includes from $folder:$include"
      climbs=$((climbs + 1))
    fi
  done < <(grep -rnE '^#include "[^"]+/' "$layer" --include='*.h' --include='*.cpp' || true)
done
echo "includes that climb a layer: $climbs"
[[ $climbs -eq 0 ]]
