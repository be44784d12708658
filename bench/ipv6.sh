#!/usr/bin/env bash
# IPv6 benchmark, in one run: tavik --rc on an IPv6 Internet-shaped BGP table
# and an IPv6 routing table against grep -c of their route lines; --d --m and
# --c on a pair of IPv6 BGP tables sharing about 90% of their routes, and on a
# pair of dual-stack session logs (ROUTES4 IPv4 routes and a quarter as many
# IPv6 routes each), against sort + comm of the extracted route lists. Prints
# the best of three wall times, the ratio and tavik's peak memory; tavik's
# output goes to a file.
#
#   bench/ipv6.sh [BUILD_DIR] [ROUTES6] [ROUTES4]     (defaults: 250000 1000000)
set -euo pipefail
build=${1:-build}
routes6=${2:-250000}
routes4=${3:-1000000}
# shellcheck source=bench/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

row() {  # name, tavik "SECONDS KB", baseline "SECONDS KB"
  awk -v n="$1" -v a="${2% *}" -v kb="${2#* }" -v b="${3% *}" \
    'BEGIN { printf "%-28s %8.2f %9.2f %7.2f %8d\n", n, a, b, a / (b > 0 ? b : 0.01), kb / 1024 }'
}

baseline() { sort a.routes > a.sorted && sort b.routes > b.sorted && comm a.sorted b.sorted; }
export -f baseline

printf '%-28s %8s %9s %7s %8s\n' run "tavik s" "baseline" ratio "peak MB"
"$gen" BGP6 "$routes6" 7 a.routes > bgp6.txt
"$gen" RIB6 "$routes6" 7 > rib6.txt
row "BGP6 $routes6 --rc" "$(best_of_three "$tavik" bgp6.txt --rc)" \
  "$(best_of_three grep -cE '^ \*>  [0-9a-f:]+/[0-9]+' bgp6.txt)"
row "RIB6 $routes6 --rc" "$(best_of_three "$tavik" rib6.txt --rc)" \
  "$(best_of_three grep -cE '^[A-Z]{1,3} +[0-9A-F:]+/[0-9]+ \[' rib6.txt)"

for pair in "BGP6 $routes6" "DUAL $routes4"; do
  read -r format n <<< "$pair"
  "$gen" "$format" "$n" 7 a.routes > a.txt
  "$gen" "$format" "$n" 7 b.routes 8 > b.txt
  base=$(best_of_three bash -c baseline)
  for mode in "--d --m" "--c"; do
    # shellcheck disable=SC2086
    row "$format $n $mode" "$(best_of_three "$tavik" a.txt b.txt $mode)" "$base"
  done
done
