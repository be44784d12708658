#!/usr/bin/env bash
# Session-log benchmark, in one run: tavik --rc on a ROUTES-route capture of
# RIB, BGP and JRIB as a device prints it and as a terminal logger keeps it
# (each line led by "[2026-12-01 10:00:01] "), against grep -c of the route
# lines of the same file. Prints the best of three wall times, the ratio and
# tavik's peak memory.
#
#   bench/logs.sh [BUILD_DIR] [ROUTES]     (defaults: build 1000000)
set -euo pipefail
build=${1:-build}
routes=${2:-1000000}
# shellcheck source=bench/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

row() {  # name, tavik "SECONDS KB", baseline "SECONDS KB"
  awk -v n="$1" -v a="${2% *}" -v kb="${2#* }" -v b="${3% *}" \
    'BEGIN { printf "%-24s %8.2f %9.2f %7.2f %8d\n", n, a, b, a / (b > 0 ? b : 0.01), kb / 1024 }'
}

# The route lines of each format, wherever they begin.
declare -A pattern=(
  [RIB]='[LCSRMBDOmniUHGgoPlap](\s+|\*)(IA|N1|N2|E1|E2|E3|Ni|No|Nd|su|L1|L2|ia|\+|%|EX)?\s+((\d{1,3}\.){3}\d{1,3})(\/\d{1,2})?'
  [BGP]='(\*|r)(>|\s+)[imbfxact]\s+((\d{1,3}\.){3}\d{1,3})(\/\d{1,2})?'
  [JRIB]='(((\d{1,3}\.){3}\d{1,3})\/(\d{1,2}))\s+[*+-]?\['
)

printf '%-24s %8s %9s %7s %8s\n' run "tavik s" "grep -c" ratio "peak MB"
for format in RIB BGP JRIB; do
  "$gen" "$format" "$routes" 1 > plain.txt
  sed 's/^/[2026-12-01 10:00:01] /' plain.txt > log.txt
  for file in plain log; do
    row "$format $file --rc" "$(best_of_three "$tavik" $file.txt --rc)" \
      "$(best_of_three grep -cP "${pattern[$format]}" $file.txt)"
  done
done
