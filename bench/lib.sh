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
