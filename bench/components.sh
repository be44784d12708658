#!/usr/bin/env bash
# Component-search benchmark.
#  1. The search against the plain pair query (every route pair tested in SQL
#     on worker threads), both in one process on the same loaded tables, at
#     sizes where the plain query finishes within a minute: times and ratio.
#  2. tavik --c end to end (reading and loading included) on two captures of
#     20,000, 100,000 and 1,000,000 routes: wall time and peak memory.
#  3. Every pair listed into a file, as the text report and as --json: wall
#     time, peak memory, and the JSON run's peak memory against the text run's.
#
#   bench/components.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
gen="$build/bench/gen_capture"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "search only: routes per file, plain pair query, sorted merge, ratio, pairs found by each"
for n in 1000 2000 4000 8000; do
  "$gen" RIB "$n" 3 > "$work/a.txt"
  "$gen" BGP "$n" 4 > "$work/b.txt"
  "$build/bench/reference_search" "$work/a.txt" "$work/b.txt"
done

echo
printf '%-9s %9s %10s %8s\n' routes "tavik s" "peak MB" pairs
for n in 20000 100000 1000000; do
  "$gen" RIB "$n" 3 > "$work/a.txt"
  "$gen" JBGP "$n" 4 > "$work/b.txt"
  /usr/bin/time -f '%e %M' -o "$work/time" "$build/tavik" "$work/a.txt" "$work/b.txt" --c --n \
    > "$work/out"
  read -r seconds kb < "$work/time"
  pairs=$(grep -o 'Component matches: [0-9]*' "$work/out" | grep -o '[0-9]*$')
  printf '%-9s %9s %10s %8s\n' "$n" "$seconds" "$((kb / 1024))" "$pairs"
done

echo
echo "pairs listed into a file: the text report against --json"
printf '%-9s %-12s %9s %10s %9s\n' routes mode "tavik s" "peak MB" "mem ratio"
for n in 100000 1000000; do
  "$gen" RIB "$n" 3 > "$work/a.txt"
  "$gen" JBGP "$n" 4 > "$work/b.txt"
  text_kb=""
  for mode in "--c" "--c --json"; do
    # shellcheck disable=SC2086
    /usr/bin/time -f '%e %M' -o "$work/time" "$build/tavik" "$work/a.txt" "$work/b.txt" $mode \
      > "$work/out"
    read -r seconds kb < "$work/time"
    text_kb=${text_kb:-$kb}
    ratio=$(awk -v a="$kb" -v b="$text_kb" 'BEGIN { printf "%.3f", a / b }')
    printf '%-9s %-12s %9s %10s %9s\n' "$n" "$mode" "$seconds" "$((kb / 1024))" "$ratio"
  done
done
