#!/usr/bin/env bash
# Route-count benchmark of the other vendors' tables: tavik FILE --rc on a
# capture of ROUTES routes of each family against grep -cP with the pattern of
# that family's route line on the same file, in the same run. Prints the best
# of five wall times, the ratio, and whether tavik counted every route.
#
#   bench/vendors.sh [BUILD_DIR] [ROUTES]
set -euo pipefail
build=${1:-build}
routes=${2:-1000000}
# shellcheck source=bench/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

# One capture of ROUTES distinct /24 routes in a family's layout: a prompt,
# the table's titles, then each route as the device prints it (a line, or a
# line and the next hop's below it), its columns as wide as the device pads
# them.
generate() {
  awk -v family="$1" -v n="$routes" '
    function prefix(i) {
      return (1 + int(i / 65536) % 223) "." int(i / 256) % 256 "." i % 256 ".0/24"
    }
    BEGIN {
      if (family == "VRP") {
        print "<HUAWEI>display ip routing-table"
        print "Routing Tables: Public"
        print "Destination/Mask    Proto   Pre  Cost      Flags NextHop         Interface"
      } else if (family == "LINUX") {
        print "user@srv-1:~$ ip route"
      } else if (family == "SROS") {
        print "A:pe-1# show router route-table"
        print "Dest Prefix[Flags]                            Type    Proto     Age        Pref"
      } else if (family == "PROCURVE") {
        print "  Destination        Gateway         VLAN Type      Sub-Type   Metric     Dist."
      } else if (family == "MIKROTIK") {
        print "[admin@MikroTik] /ip/route> print"
        print "    DST-ADDRESS       GATEWAY        DISTANCE"
      } else if (family == "PANOS") {
        print "admin@PA-VM> show routing route"
        print "VIRTUAL ROUTER: default (id 1)"
        printf "%-44s%-40s%s\n", "destination", "nexthop", "metric flags      age   interface          next-AS"
      } else if (family == "AOSCX") {
        print "switch# show ip route"
      } else if (family == "EXOS") {
        print "X460-24t.1 # show iproute"
        print "Ori  Destination        Gateway         Mtr  Flags         VLAN       Duration"
      } else if (family == "SCREENOS") {
        print "ns5gt-> get route"
        print "IPv4 Dest-Routes for <trust-vr> (" n " entries)"
      }
      for (i = 0; i < n; i++) {
        p = prefix(i)
        if (family == "VRP") {
          printf "%19s  OSPF    10   %-9d D   10.1.1.2        GigabitEthernet0/0/1\n", p, i % 50
        } else if (family == "LINUX") {
          printf "%s via 10.0.0.1 dev eth0 proto bgp metric 20\n", p
        } else if (family == "SROS") {
          printf "%-43s Remote  BGP       01h28m04s  170\n       2.1.0.1%54d\n", p, 0
        } else if (family == "PROCURVE") {
          printf "  %-18s 10.0.0.1        1    static               1          1\n", p
        } else if (family == "MIKROTIK") {
          printf "  DAb %-17s 10.0.0.1       20\n", p
        } else if (family == "PANOS") {
          printf "%-44s%-40s0      A B        12    ethernet1/2        65010\n", p, "10.0.0.3"
        } else if (family == "AOSCX") {
          printf "%s, vrf default\n\tvia  10.0.0.1,  [20/0],  bgp\n", p
        } else if (family == "EXOS") {
          printf "#be  %-18s 10.0.0.3        1    UG-D---um---- vlan2001   0d:0h:5m:1s\n", p
        } else if (family == "SCREENOS") {
          printf "*  %8d  %18s  ethernet1  10.1.1.2  eB   40      0     Root\n", i + 1, p
        }
      }
    }'
}

# Each family's route-line pattern, as the layout's row states it.
declare -A pattern=(
  [VRP]='^\s*(?:\d{1,3}\.){3}\d{1,3}\/\d{1,2}\s+[A-Za-z][\w-]*\s+\d+\s+\d+\s+(?:[A-Z]{1,3}\s+)?(?:\d{1,3}\.){3}\d{1,3}'
  [LINUX]='^\s*(?:unicast|local|broadcast|multicast|anycast|unreachable|prohibit|blackhole|throw|nat)?\s*(?:default|(?:\d{1,3}\.){3}\d{1,3})(?:\/\d{1,2})?(?=\s*$|\s+(?:via|dev|proto|scope|metric|table|src|nexthop))'
  [SROS]='^\s*(?:\d{1,3}\.){3}\d{1,3}\/\d{1,2}(?:\s*\[\w+\])?\s+(?:Remote|Local)\s+[\w-]+\s+\S+\s+\d+\s*$'
  [PROCURVE]='^\s*(?:\d{1,3}\.){3}\d{1,3}\/\d{1,2}\s+\S+\s+(?:\d+\s+)?(?:connected|static|ospf|rip|bgp|aggregate)\b'
  [MIKROTIK]='^\s*(?:\d+\s+)?[ADXIHFUBPCS+]{0,3}[a-z]?\s+(?:\d{1,3}\.){3}\d{1,3}\/\d{1,2}(?=\s)(?=.*\s\d{1,3}(?:\s|$))'
  [PANOS]='^\s*(?:\d{1,3}\.){3}\d{1,3}\/\d{1,2}\s+\S+\s+\d+\s+(?:[A?~EM] ){0,3}(?:[CHSRB~]|O[io12]?)\b'
  [AOSCX]='^\s*(?:\d{1,3}\.){3}\d{1,3}\/\d{1,2},\s+(?:vrf\s+\S|\d+\s+\S+\s+next-hops)'
  [EXOS]='^\s*[#*@]?[a-z][a-z0-9]{0,2}\s+(?:Default Route|(?:\d{1,3}\.){3}\d{1,3}\/\d{1,2})\s+(?:\d{1,3}\.){3}\d{1,3}\s+\d+\s+[A-Za-z-]{6,}'
  [SCREENOS]='^\s*\*?\s*\d+\s+(?:\d{1,3}\.){3}\d{1,3}\/\d{1,2}\s+\S+\s+(?:\d{1,3}\.){3}\d{1,3}\s+[A-Za-z]{1,2}\d?\s+\d+\s+\d+'
)

printf '%-10s %6s %10s %10s %8s %s\n' family MB "tavik s" "grep s" ratio counted
for family in VRP LINUX SROS PROCURVE MIKROTIK PANOS AOSCX EXOS SCREENOS; do
  generate "$family" > capture.txt
  mb=$(( $(stat -c %s capture.txt) / 1000000 ))
  t_tavik=$(best_wall_seconds 5 "$tavik" capture.txt --rc)
  counted=$(grep -c "^$routes " out || true)
  t_grep=$(best_wall_seconds 5 grep -cP "${pattern[$family]}" capture.txt)
  [[ $(cat out) == "$routes" ]] || echo "grep counted $(cat out) lines" >&2
  ratio=$(awk -v a="$t_tavik" -v b="$t_grep" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 0.001) }')
  printf '%-10s %6s %10s %10s %8s %s\n' "$family" "$mb" "$t_tavik" "$t_grep" "$ratio" \
    "$([[ $counted -gt 0 ]] && echo yes || echo NO)"
done
