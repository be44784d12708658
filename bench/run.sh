#!/usr/bin/env bash
# Route-count benchmark: tavik FILE --rc on a 1,000,000-route capture of each
# format against grep -cP with that format's route-line pattern on the same
# file, in the same run. Prints the best of three wall times and the ratio.
# EBGP is a border router's eBGP full table (no path-type letter, second
# paths, wrapped prefixes), which only the later layouts read; its pattern is
# the equivalent grep -E one: a status and an address in the network column.
#
#   bench/run.sh [BUILD_DIR] [ROUTES]
set -euo pipefail
build=${1:-build}
routes=${2:-1000000}
# shellcheck source=bench/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

declare -A pattern=(
  [RIB]='^[LCSRMBDOmniUHGgoPlap](\s+|\*)(IA|N1|N2|E1|E2|E3|Ni|No|Nd|su|L1|L2|ia|\+|%|EX)?\s+((\d{1,3}\.){3}\d{1,3})(\/\d{1,2})?'
  [BGP]='(\*|r)(>|\s+)[imbfxact]\s+((\d{1,3}\.){3}\d{1,3})(\/\d{1,2})?'
  [EIGRP]='^[PAUQRrs]\s+((\d{1,3}\.){3}\d{1,3}\/\d{1,2}).+FD is'
  [OSPF]='^\*>?\s+((\d{1,3}\.){3}\d{1,3}\/\d{1,2}).+cost'
  [NXOS_RIB]='^((\d{1,3}\.){3}\d{1,3}\/\d{1,2}).+ubest\/mbest:'
  [NXOS_OSPF]='\(Link ID\) Network/Subnet Number:\s+((\d{1,3}\.){3}\d{1,3})$'
  [JRIB]='^(((\d{1,3}\.){3}\d{1,3})\/(\d{1,2}))'
  [JBGP]='^(((\d{1,3}\.){3}\d{1,3})\/(\d{1,2}))\s+\[BGP'
  [JOSPF]='^(((\d{1,3}\.){3}\d{1,3})\/(\d{1,2}))\s+\*\[OSPF'
  [EBGP]='^ \*[> ]  [0-9]{1,3}(\.[0-9]{1,3}){3}'
)
declare -A grepMode=([EBGP]=-cE)

printf '%-10s %10s %10s %10s %8s\n' format MB "tavik s" "grep s" ratio
for format in RIB BGP EIGRP OSPF NXOS_RIB NXOS_OSPF JRIB JBGP JOSPF EBGP; do
  file="$work/$format.txt"
  "$gen" "$format" "$routes" 1 > "$file"
  mb=$(( $(stat -c %s "$file") / 1000000 ))
  t_tavik=$(best_wall_seconds 3 "$tavik" "$file" --rc)
  t_grep=$(best_wall_seconds 3 grep "${grepMode[$format]:--cP}" "${pattern[$format]}" "$file")
  ratio=$(awk -v a="$t_tavik" -v b="$t_grep" 'BEGIN { printf "%.2f", a / b }')
  printf '%-10s %10s %10s %10s %8s\n' "$format" "$mb" "$t_tavik" "$t_grep" "$ratio"
  rm -f "$file"
done
