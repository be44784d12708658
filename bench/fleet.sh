#!/usr/bin/env bash
# Fleet benchmark: two folders of DEVICES captures of ROUTES routes each (the
# "after" of each device changed: 5% of its routes with another next hop, 1%
# with another MED), compared in one run (tavik BEFORE AFTER --route-changes
# --json) against the loop a user writes without it (one run a pair, each
# into its own file), in the same invocation. Prints the best of three wall
# times and the ratio.
#
#   bench/fleet.sh [BUILD_DIR] [DEVICES] [ROUTES]      (default: 400 2500)
set -euo pipefail
build=${1:-build}
devices=${2:-400}
routes=${3:-2500}
# shellcheck source=bench/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

mkdir before after loop
for ((i = 0; i < devices; i++)); do
  "$gen" --attributes BGP "$routes" "$((i + 1))" a.attrs | sed "1s/^[^#]*#/dev$i#/" > "before/dev$i.txt"
  "$gen" --attributes --changed BGP "$routes" "$((i + 1))" b.attrs |
    sed "1s/^[^#]*#/dev$i#/" > "after/dev$i.txt"
done

loop() {
  for file in before/*.txt; do
    name=${file#before/}
    "$tavik" "$file" "after/$name" --route-changes --json > "loop/${name%.txt}.json" || [[ $? == 2 ]]
  done
}
export -f loop
export tavik

fleet=$(best_of_three "$tavik" before after --route-changes --json)
each=$(best_of_three bash -c loop)
printf '%-8s %-7s %9s %9s %8s\n' devices routes "fleet s" "loop s" ratio
awk -v d="$devices" -v n="$routes" -v a="${fleet% *}" -v b="${each% *}" \
  'BEGIN { printf "%-8s %-7s %9.2f %9.2f %8.2f\n", d, n, a, b, a / (b > 0 ? b : 0.01) }'
