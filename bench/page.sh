#!/usr/bin/env bash
# Page benchmark: the page --report= writes for a fleet of DEVICES devices of
# ROUTES routes each (about 6% of each device's routes changed: 10,000
# changes at the defaults), its size, and the time headless Chromium takes to
# open it, run its scripts and paint its first screen (a screenshot) against
# the time it takes on an empty page, in
# the same invocation (best of three each).
#
#   bench/page.sh [BUILD_DIR] [DEVICES] [ROUTES]      (default: 400 400)
set -euo pipefail
build=${1:-build}
devices=${2:-400}
routes=${3:-400}
# shellcheck source=bench/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

mkdir before after
for ((i = 0; i < devices; i++)); do
  "$gen" --attributes BGP "$routes" "$((i + 1))" a.attrs | sed "1s/^[^#]*#/dev$i#/" > "before/dev$i.txt"
  "$gen" --attributes --changed BGP "$routes" "$((i + 1))" b.attrs |
    sed "1s/^[^#]*#/dev$i#/" > "after/dev$i.txt"
done
"$tavik" before after --route-changes --json --report="$work/fleet.html" > fleet.json
changes=$(grep -o '"added_count": [0-9]*, "removed_count": [0-9]*, "changed_count": [0-9]*' fleet.json |
  awk -F'[:,] ' '{ n += $2 + $4 + $6 } END { print n }')
echo '<!DOCTYPE html><title>empty</title>' > empty.html
open_page() {
  chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$work/profile" --window-size=1280,1000 --screenshot="$work/shot.png" \
    "file://$work/$1" > /dev/null 2>&1
}
export -f open_page
export work
page=$(best_of_three bash -c 'open_page fleet.html')
empty=$(best_of_three bash -c 'open_page empty.html')
printf '%-8s %-7s %8s %9s %8s %8s %10s\n' devices routes changes "page KB" "open s" "empty s" "difference"
awk -v d="$devices" -v n="$routes" -v c="$changes" -v kb="$(( $(stat -c %s fleet.html) / 1024 ))" \
  -v a="${page% *}" -v b="${empty% *}" \
  'BEGIN { printf "%-8s %-7s %8s %9s %8.2f %8.2f %10.2f\n", d, n, c, kb, a, b, a - b }'
