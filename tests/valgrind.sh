#!/usr/bin/env bash
# Runs each report end to end under valgrind's memcheck: any memory error or
# leak fails the run.
#
#   tests/valgrind.sh TAVIK_BINARY
set -uo pipefail
tavik=$(realpath "$1")
[[ -x $tavik ]] || { echo "no tavik at $1"; exit 1; }
cd "$(dirname "$0")/e2e/fixtures" || exit 1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
runs=(
  "r1_rib.txt --rc"
  "cmp_r1.txt cmp_edge02.txt --rc --d --m --t"
  "cmp_r1.txt cmp_edge02.txt --d --m --n"
  "comp_r1.txt comp_edge02.txt --c --m -debug"
  "comp_r1.txt comp_edge02.txt --c --n"
  "not_a_capture.txt --rc"
)
for run in "${runs[@]}"; do
  # shellcheck disable=SC2086
  valgrind --quiet --error-exitcode=99 --leak-check=full \
    --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
    --log-file="$log" "$tavik" $run > /dev/null
  status=$?
  if [[ $status -eq 99 || -s $log ]]; then
    echo "memcheck failed: tavik $run"
    cat "$log"
    exit 1
  fi
  echo "memcheck clean: tavik $run"
done
