# Shared by the benchmarks that compare tavik's wall time and peak memory with
# a baseline in the same run. Source it after setting `build`; it sets
# `tavik` and `gen`, works in a temporary folder removed on exit, and sorts
# in byte order.
tavik=$(realpath "$build/tavik")
gen=$(realpath "$build/bench/gen_capture")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C

# "SECONDS KB" (wall time, peak resident memory) of the fastest of three runs
# of a command; its output goes to the file out.
best_of_three() {
  local best="" line
  for _ in 1 2 3; do
    /usr/bin/time -f '%e %M' -o time "$@" > out
    line=$(cat time)
    if [[ -z $best ]] || awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
      best=$line
    fi
  done
  echo "$best"
}

# The best wall time of RUNS runs of a command, in seconds to the millisecond
# (runs of a tenth of a second need more than /usr/bin/time's hundredths);
# its output goes to the file out.
best_wall_seconds() {
  local runs=$1 best="" start end i
  shift
  for (( i = 0; i < runs; ++i )); do
    start=$(date +%s%N)
    "$@" > out
    end=$(date +%s%N)
    if [[ -z $best || $(( end - start )) -lt $best ]]; then best=$(( end - start )); fi
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}
