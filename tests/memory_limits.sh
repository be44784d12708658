#!/usr/bin/env bash
# Runs every kind of report under address-space limits from far too small up
# to enough, a few megabytes apart, so that memory runs out at each stage of a
# run in turn (reading, extraction, loading, search, storing, report). Every
# run must either give the whole output of an unlimited run with status 0, or
# end with status 1, "tavik: out of memory" alone on standard error and
# nothing on standard output: no signal, no partial report. A document is
# read from a pipe, a report from a file.
#
#   tests/memory_limits.sh TAVIK_BINARY GEN_CAPTURE
set -uo pipefail
tavik=$(realpath "$1")
gen=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# glibc reserves 64 MB of address space for each malloc arena, and makes
# arenas as the run's threads contend for the heap, more of them the more
# cores a machine has: two arenas, so that the limits measure what a run
# uses and not how many cores ran it.
export MALLOC_ARENA_MAX=2
"$gen" --short-prefixes RIB 150000 3 > a.txt
"$gen" --short-prefixes JBGP 150000 4 > b.txt

runs=(
  "a.txt --rc"
  "b.txt --list"
  "a.txt --list --json"
  "a.txt b.txt --rc --d --m"
  "a.txt b.txt --d --m --json"
  "a.txt b.txt --c"
  # The exact matches are written before the search runs out of memory.
  "a.txt b.txt --rc --m --c"
  "a.txt b.txt --c --n"
  "a.txt b.txt --m --c --json"
)
failed=0
for run in "${runs[@]}"; do
  # shellcheck disable=SC2086
  "$tavik" $run > full.out 2> full.err || { echo "unlimited run failed: $run"; exit 1; }
  ran_out=0
  for ((limit = 12; limit <= 400; limit += 2)); do
    # A document goes into a pipe, where nothing can be taken back once
    # written; the reports go into a file.
    if [[ $run == *--json* ]]; then
      # shellcheck disable=SC2086
      (ulimit -v $((limit * 1024)) && exec "$tavik" $run) 2> err | cat > out
      status=${PIPESTATUS[0]}
    else
      # Every other limit, appended to a file that holds a line already.
      printf 'kept\n' > out
      # shellcheck disable=SC2086
      if ((limit % 4 == 0)); then
        (ulimit -v $((limit * 1024)) && exec "$tavik" $run) >> out 2> err
      else
        (ulimit -v $((limit * 1024)) && exec "$tavik" $run) > out 2> err
      fi
      status=$?
      if ((limit % 4 == 0)); then
        [[ $(head -n 1 out) == kept ]] && tail -n +2 out > body && mv body out
      fi
    fi
    if [[ $status -eq 0 ]] && cmp -s out full.out && cmp -s err full.err; then
      break
    fi
    if [[ $status -eq 1 && ! -s out && $(cat err) == "tavik: out of memory" ]]; then
      ran_out=$((ran_out + 1))
      continue
    fi
    echo "tavik $run under ${limit} MB: status $status, $(wc -c < out) bytes out, error: $(head -c 300 err)"
    failed=1
    break
  done
  if ((limit > 400)); then
    echo "tavik $run did not complete within 400 MB"
    failed=1
  fi
  echo "tavik $run: out of memory under $ran_out limits, complete from ${limit} MB"
done
exit $failed
