#!/usr/bin/env bash
# Comparison benchmark: tavik --d, --m, --d --m and --c (pairs listed) on two
# captures that share about 90% of their routes, against sorting both
# extracted route lists and running comm over them (LC_ALL=C, byte order, as tavik lists them), in the
# same run. Prints the best of three wall times, the ratio to the baseline and
# tavik's peak memory.
#
#   bench/compare.sh [BUILD_DIR] [ROUTES...]     (default sizes: 20000 1000000)
set -euo pipefail
build=${1:-build}
shift || true
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(20000 1000000)
# shellcheck source=bench/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

baseline() { sort a.routes > a.sorted && sort b.routes > b.sorted && comm a.sorted b.sorted; }
export -f baseline

printf '%-9s %-9s %9s %9s %8s %10s\n' routes mode "tavik s" "sort+comm" ratio "peak MB"
for n in "${sizes[@]}"; do
  "$gen" RIB "$n" 7 a.routes > a.txt
  "$gen" JBGP "$n" 7 b.routes 8 > b.txt
  base=$(best_of_three bash -c baseline)
  for mode in "--d" "--m" "--d --m" "--c"; do
    # shellcheck disable=SC2086
    result=$(best_of_three "$tavik" a.txt b.txt $mode)
    ratio=$(awk -v a="${result% *}" -v b="${base% *}" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 0.01) }')
    printf '%-9s %-9s %9s %9s %8s %10s\n' "$n" "$mode" "${result% *}" "${base% *}" "$ratio" \
      "$(( ${result#* } / 1024 ))"
  done
done
