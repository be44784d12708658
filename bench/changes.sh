#!/usr/bin/env bash
# Route-change benchmark: tavik --route-changes on two Internet-shaped BGP
# tables of ROUTES routes, the second the first after a change (5% of the
# routes with another next hop, 1% with another MED), against sort + join of
# the two "table|prefix next-hop MED" lists, in the same run. Prints the best
# of three wall times, the ratio and tavik's peak memory; tavik's output goes
# to a file.
#
#   bench/changes.sh [BUILD_DIR] [ROUTES...]     (default sizes: 20000 1000000)
set -euo pipefail
build=${1:-build}
shift || true
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(20000 1000000)
# shellcheck source=bench/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

baseline() { sort a.attrs > a.sorted && sort b.attrs > b.sorted && join a.sorted b.sorted; }
export -f baseline

printf '%-9s %9s %9s %8s %8s\n' routes "tavik s" "sort+join" ratio "peak MB"
for n in "${sizes[@]}"; do
  "$gen" --attributes BGP "$n" 7 a.attrs > a.txt
  "$gen" --attributes --changed BGP "$n" 7 b.attrs > b.txt
  base=$(best_of_three bash -c baseline)
  result=$(best_of_three "$tavik" a.txt b.txt --route-changes)
  awk -v n="$n" -v a="${result% *}" -v kb="${result#* }" -v b="${base% *}" \
    'BEGIN { printf "%-9s %9.2f %9.2f %8.2f %8d\n", n, a, b, a / (b > 0 ? b : 0.01), kb / 1024 }'
done
