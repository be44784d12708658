#!/usr/bin/env bash
# Long-line benchmark: every bundled example with one line of SIZE bytes of
# one character class (hex letters, digits, blanks, dots, colons, "*", ">")
# put after its first route line, once led by a blank (a continuation of the
# entry above) and once at the line's start, read by --list --json, --unread
# and --route-changes against itself. Prints, per example and class, the
# slowest run's wall time at SIZE/4 and at SIZE and their ratio: reading in
# linear time gives about 4, quadratic time 16. Exits 1 when a ratio is above
# 8 with the long run above a quarter second.
#
#   bench/long_lines.sh [BUILD_DIR] [SIZE]     (defaults: build 1048576)
set -euo pipefail
build=${1:-build}
size=${2:-1048576}
examples=$(realpath "$(dirname "$(realpath "$0")")/../examples")
# shellcheck source=bench/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

declare -A classes=([hex]=a [digits]=1 [blanks]=' ' [dots]=. [colons]=: [stars]='*' [greater]='>')

# The example $1 with a line of $2 characters $3 after its first route line
# (where tavik reads its first record), led by $4, written to long.txt.
make_capture() {
  local at
  at=$("$tavik" "$1" --list --json | grep -o -m1 '"line": [0-9]*' | head -n 1 | cut -d' ' -f2)
  { head -n "$at" "$1"
    printf '%s' "$4"; head -c "$2" /dev/zero | tr '\0' "$3"; echo
    tail -n +"$((at + 1))" "$1"; } > long.txt
}

# The wall time of the slowest of the three reports on long.txt.
slowest() {
  local worst=0 t
  for args in "--list --json" "--unread" "long.txt --route-changes"; do
    # shellcheck disable=SC2086
    /usr/bin/time -f '%e' -o time "$tavik" long.txt $args > /dev/null 2>&1 || true
    t=$(cat time | tail -n 1)
    worst=$(awk -v a="$t" -v b="$worst" 'BEGIN { print (a > b ? a : b) }')
  done
  echo "$worst"
}

failed=0
printf '%-40s %-8s %-6s %8s %8s %6s\n' example class lead "1/4 s" "whole s" ratio
for example in "$examples"/*.txt; do
  for class in "${!classes[@]}"; do
    for lead in blank none; do
      prefix=$([[ $lead == blank ]] && echo ' ' || echo '')
      make_capture "$example" $((size / 4)) "${classes[$class]}" "$prefix"
      short=$(slowest)
      make_capture "$example" "$size" "${classes[$class]}" "$prefix"
      long=$(slowest)
      ratio=$(awk -v a="$long" -v b="$short" 'BEGIN { printf "%.1f", a / (b > 0.01 ? b : 0.01) }')
      flag=""
      if awk -v r="$ratio" -v t="$long" 'BEGIN { exit !(r > 8 && t > 0.25) }'; then
        flag=" QUADRATIC"
        failed=1
      fi
      printf '%-40s %-8s %-6s %8.2f %8.2f %6s%s\n' "$(basename "$example")" "$class" "$lead" \
        "$short" "$long" "$ratio" "$flag"
    done
  done
done
exit $failed
