#!/usr/bin/env bash
# Memory of the component search as the pairs grow: two tables with many short
# prefixes (bench/gen_capture --short-prefixes: about 14 million pairs at
# 500,000 routes a side, 57 million at 1,000,000), counted (--c --n) and
# listed into a file (--c). Prints the best of three wall times and the peak
# memory of that run; given a second tavik, runs it the same way in the same
# invocation and prints the ratio of the times.
#
#   bench/pairs.sh [BUILD_DIR] [OTHER_TAVIK [ROUTES...]]   (default: 500000 1000000)
set -euo pipefail
build=${1:-build}
other=${2:-}
shift 2 || shift $#
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(500000 1000000)
tavik=$(realpath "$build/tavik")
gen=$(realpath "$build/bench/gen_capture")
[[ -z $other ]] || other=$(realpath "$other")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Best of three: "SECONDS KB" of the fastest run, its output in out.txt.
best_of_three() {
  local best="" line
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %M' -o time "$@" > out.txt
    line=$(cat time)
    if [[ -z $best ]] || awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
      best=$line
    fi
  done
  echo "$best"
}

printf '%-9s %-8s %11s %9s %8s %10s %9s %8s\n' routes mode pairs "tavik s" "peak MB" \
  "other s" "peak MB" ratio
for n in "${sizes[@]}"; do
  "$gen" --short-prefixes RIB "$n" 3 > a.txt
  "$gen" --short-prefixes JBGP "$n" 4 > b.txt
  pairs=$("$tavik" a.txt b.txt --c --n | awk '/Component matches:/ { print $3 }')
  for mode in "--c --n" "--c"; do
    # shellcheck disable=SC2086
    mine=$(best_of_three "$tavik" a.txt b.txt $mode)
    theirs="- 0" ratio="-"
    if [[ -n $other ]]; then
      # shellcheck disable=SC2086
      theirs=$(best_of_three "$other" a.txt b.txt $mode)
      ratio=$(awk -v a="${mine% *}" -v b="${theirs% *}" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 0.01) }')
    fi
    printf '%-9s %-8s %11s %9s %8s %10s %9s %8s\n' "$n" "$mode" "$pairs" "${mine% *}" \
      "$(( ${mine#* } / 1024 ))" "${theirs% *}" "$(( ${theirs#* } / 1024 ))" "$ratio"
  done
done
