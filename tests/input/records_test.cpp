// Route records of each family of layouts: table headers, codes, distance and
// metric, and every next hop of an entry, on its line or the lines after it.
#include "input/records.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "input/extract.h"
#include "input/identify.h"
#include "report/json.h"

namespace {

struct RecordCase {
  const char* name;
  const char* capture;
  std::vector<std::string> records;  // as the JSON report writes them
};

const RecordCase kCases[] = {
    {"ios: subnetted block, paths below the entry, a VRF table",
     "      10.0.0.0/8 is variably subnetted, 2 subnets, 2 masks\n"
     "O E2     10.1.3.0/24 [110/20] via 10.1.1.2, 00:14:31, GigabitEthernet0/1\n"
     "                     [110/20] via 10.1.2.2, 00:14:31, GigabitEthernet0/2\n"
     "C        10.1.1.0/30 is directly connected, GigabitEthernet0/1\n"
     "Routing Table: CUST\n"
     "i*L1  0.0.0.0/0 [115/10] via 10.9.9.9, 2d03h, Serial0/0 (!)\n"
     "                [115/20] via 10.9.9.8\n",
     {R"({"prefix": "10.1.3.0/24", "table": "default", "protocol": "ospf", "code": "O E2", "status": null, )"
      R"("distance": 110, "metric": 20, "next_hops": [{"address": "10.1.1.2", "interface": )"
      R"("GigabitEthernet0/1"}, {"address": "10.1.2.2", "interface": "GigabitEthernet0/2"}], )"
      R"("local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 2, "section": "RIB"})",
      R"({"prefix": "10.1.1.0/30", "table": "default", "protocol": "connected", "code": "C", "status": null, )"
      R"("distance": null, "metric": null, "next_hops": [{"address": null, "interface": )"
      R"("GigabitEthernet0/1"}], "local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 4, "section": "RIB"})",
      R"({"prefix": "0.0.0.0/0", "table": "CUST", "protocol": "isis", "code": "i*L1", "status": null, )"
      R"("distance": 115, "metric": 20, "next_hops": [{"address": "10.9.9.8", "interface": )"
      R"(null}], "local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 6, "section": "RIB"})"}},
    {"nx-os: starred paths only, blank lines between them, VRF decorations",
     "IP Route Table for VRF \"CUST\"\n"
     "10.2.0.0/16, ubest/mbest: 2/0\n"
     "    *via 10.9.1.1%default, [20/0], 1w0d, bgp-65000, external, tag 65001\n"
     "\n"
     "    *via 10.9.1.2, Eth1/2, [20/0], 1w0d, bgp-65000, external, tag 65001\n"
     "     via 10.9.1.3, Eth1/3, [110/41], 1w0d, ospf-1, intra\n"
     "10.2.1.1/32, ubest/mbest: 2/0, attached\n"
     "    *via 10.2.1.1, Lo0, [0/0], 39w0d, local\n",
     {R"({"prefix": "10.2.0.0/16", "table": "CUST", "protocol": "bgp", "code": "bgp-65000", "status": null, )"
      R"("distance": 20, "metric": 0, "next_hops": [{"address": "10.9.1.1", "interface": null}, )"
      R"({"address": "10.9.1.2", "interface": "Eth1/2"}], "local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 2, "section": "NXOS_RIB"})",
      R"({"prefix": "10.2.1.1/32", "table": "CUST", "protocol": "local", "code": "local", "status": null, )"
      R"("distance": 0, "metric": 0, "next_hops": [{"address": "10.2.1.1", "interface": "Lo0"}], )"
      R"("local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 7, "section": "NXOS_RIB"})"}},
    {"junos: instance tables, the active route of a destination, MED as metric",
     "CUST.inet.0: 2 destinations, 3 routes (2 active, 0 holddown, 0 hidden)\n"
     "10.3.0.0/24        *[Direct/0] 29w6d 21:35:55\n"
     "                    >  via ge-0/0/1.0\n"
     "                    [OSPF/10/10] 3w3d 03:12:45, metric 20, tag 0\n"
     "                    >  to 10.169.14.121 via ge-0/0/1.0\n"
     "10.3.1.0/24        *[BGP/170] 3w3d 03:12:24, MED 12003, localpref 120, from 10.1.1.1\n"
     "                      AS path: 65151 I\n"
     "                    >  to 10.1.1.2 via ge-0/0/1.0, Push 24011\n"
     "                       to 10.1.1.3 via ge-0/0/2.0\n",
     {R"({"prefix": "10.3.0.0/24", "table": "CUST", "protocol": "connected", "code": "Direct", "status": "*", )"
      R"("distance": 0, "metric": null, "next_hops": [{"address": null, "interface": )"
      R"("ge-0/0/1.0"}], "local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 2, "section": "JRIB"})",
      R"({"prefix": "10.3.1.0/24", "table": "CUST", "protocol": "bgp", "code": "BGP", "status": "*", )"
      R"("distance": 170, "metric": 12003, "next_hops": [{"address": "10.1.1.2", "interface": )"
      R"("ge-0/0/1.0"}, {"address": "10.1.1.3", "interface": "ge-0/0/2.0"}], "local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 6, "section": "JRIB"})"}},
    {"eigrp topology: the FD, successors and keyword sources",
     "P 10.4.0.0/24, 2 successors, FD is 28160\n"
     "        via 10.4.1.1 (28160/2816), GigabitEthernet0/1\n"
     "        via Connected, GigabitEthernet0/2\n"
     "        via Redistributed (281600/0)\n",
     {R"({"prefix": "10.4.0.0/24", "table": "default", "protocol": "eigrp", "code": "P", "status": null, )"
      R"("distance": null, "metric": 28160, "next_hops": [{"address": "10.4.1.1", "interface": )"
      R"("GigabitEthernet0/1"}, {"address": null, "interface": "GigabitEthernet0/2"}, )"
      R"({"address": null, "interface": null}], "local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 1, "section": "EIGRP"})"}},
    {"frrouting: the selected route of a prefix, keyword next hops",
     "K>* 0.0.0.0/0 [0/100] via 10.5.0.1, eth0, 00:10:00\n"
     "O   10.5.1.0/24 [110/10] is directly connected, eth1, weight 1, 00:14:28\n"
     "C>* 10.5.1.0/24 is directly connected, eth1, 00:19:16\n"
     "S>* 10.5.9.0/24 [1/0] unreachable (blackhole), weight 1, 00:01:00\n",
     {R"({"prefix": "0.0.0.0/0", "table": "default", "protocol": "other", "code": "K>*", "status": "K>*", )"
      R"("distance": 0, "metric": 100, "next_hops": [{"address": "10.5.0.1", "interface": )"
      R"("eth0"}], "local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 1, "section": "RIB"})",
      R"({"prefix": "10.5.1.0/24", "table": "default", "protocol": "connected", "code": "C>*", "status": "C>*", )"
      R"("distance": null, "metric": null, "next_hops": [{"address": null, "interface": )"
      R"("eth1"}], "local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 2, "section": "RIB"})",
      R"({"prefix": "10.5.9.0/24", "table": "default", "protocol": "static", "code": "S>*", "status": "S>*", )"
      R"("distance": 1, "metric": 0, "next_hops": [], "local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 4, "section": "RIB"})"}},
    {"bgp: columns by the header, the best path and the multipath ones",
     "BGP routing table information for VRF CUST, address family IPv4 Unicast\n"
     "     Network          Next Hop            Metric LocPrf Weight Path\n"
     " *   10.7.0.0/16      10.0.0.3                 5    100      0 65003 i\n"
     " *>i                  10.0.0.2                      100      0 65002 65010 i\n"
     " *mi                  10.0.0.4                      100      0 65002 65010 i\n"
     " *>  10.7.1.0/24      0.0.0.0                  0         32768 i\n",
     {R"({"prefix": "10.7.0.0/16", "table": "CUST", "protocol": "bgp", "code": "*>i", "status": "*>i", )"
      R"("distance": null, "metric": null, "next_hops": [{"address": "10.0.0.2", )"
      R"("interface": null}, {"address": "10.0.0.4", "interface": null}], "local_pref": 100, )"
      R"("weight": 0, "as_path": "65002 65010", "origin": "i", )"
      R"("paths": [{"next_hop": "10.0.0.3", "metric": 5, "local_pref": 100, "weight": 0, )"
      R"("as_path": "65003", "origin": "i", "best": false, "status": "*"}, )"
      R"({"next_hop": "10.0.0.2", "metric": null, "local_pref": 100, "weight": 0, )"
      R"("as_path": "65002 65010", "origin": "i", "best": true, "status": "*>i"}, )"
      R"({"next_hop": "10.0.0.4", "metric": null, "local_pref": 100, "weight": 0, )"
      R"("as_path": "65002 65010", "origin": "i", "best": false, "status": "*mi"}], "line": 3, )"
      R"("section": "BGP"})",
      R"({"prefix": "10.7.1.0/24", "table": "CUST", "protocol": "bgp", "code": "*>", "status": "*>", )"
      R"("distance": null, "metric": 0, "next_hops": [{"address": "0.0.0.0", )"
      R"("interface": null}], "local_pref": null, "weight": 32768, "as_path": "", "origin": "i", )"
      R"("paths": [{"next_hop": "0.0.0.0", "metric": 0, "local_pref": null, "weight": 32768, )"
      R"("as_path": "", "origin": "i", "best": true, "status": "*>"}], "line": 6, )"
      R"("section": "BGP"})"}},
    {"junos receive-protocol: fields at fixed places from the next hop (or \"Self\"), wherever "
     "the header and the prefix stand; a number off its place leaves the line unread",
     "inet.0: 3 destinations\n"
     "  Prefix\t\t  Nexthop\t       MED     Lclpref    AS path\n"
     "* 10.8.0.0/16             10.0.0.1             5       100        65001 65002 I\n"
     "  10.8.1.0/24                        10.0.0.2             5       100        65001 I\n"
     "  10.8.3.0/24             Self                 7       100        I\n"
     "  10.8.2.0/24             10.0.0.3                 123456  100        65001 I\n",
     {R"({"prefix": "10.8.0.0/16", "table": "default", "protocol": "bgp", "code": "*", "status": "*", )"
      R"("distance": null, "metric": 5, "next_hops": [{"address": "10.0.0.1", )"
      R"("interface": null}], "local_pref": 100, "weight": null, "as_path": "65001 65002", )"
      R"("origin": "i", "paths": [{"next_hop": "10.0.0.1", "metric": 5, "local_pref": 100, )"
      R"("weight": null, "as_path": "65001 65002", "origin": "i", "best": true, "status": "*"}], )"
      R"("line": 3, "section": "JBGP"})",
      R"({"prefix": "10.8.1.0/24", "table": "default", "protocol": "bgp", "code": null, "status": null, )"
      R"("distance": null, "metric": 5, "next_hops": [{"address": "10.0.0.2", )"
      R"("interface": null}], "local_pref": 100, "weight": null, "as_path": "65001", )"
      R"("origin": "i", "paths": [{"next_hop": "10.0.0.2", "metric": 5, "local_pref": 100, )"
      R"("weight": null, "as_path": "65001", "origin": "i", "best": false, "status": ""}], )"
      R"("line": 4, "section": "JBGP"})",
      R"({"prefix": "10.8.3.0/24", "table": "default", "protocol": "bgp", "code": null, "status": null, )"
      R"("distance": null, "metric": 7, "next_hops": [], "local_pref": 100, "weight": null, )"
      R"("as_path": "", "origin": "i", "paths": [{"next_hop": null, "metric": 7, )"
      R"("local_pref": 100, "weight": null, "as_path": "", "origin": "i", "best": false, )"
      R"("status": ""}], "line": 5, "section": "JBGP"})",
      R"({"prefix": "10.8.2.0/24", "table": "default", "protocol": "bgp", "code": null, "status": null, )"
      R"("distance": null, "metric": null, "next_hops": [{"address": "10.0.0.3", )"
      R"("interface": null}], "local_pref": null, "weight": null, "as_path": null, )"
      R"("origin": null, "paths": [{"next_hop": "10.0.0.3", "metric": null, "local_pref": null, )"
      R"("weight": null, "as_path": null, "origin": null, "best": false, "status": ""}], )"
      R"("line": 6, "section": "JBGP"})"}},
    {"route detail: known via, descriptor blocks",
     "Routing entry for 10.6.0.0/16\n"
     "  Known via \"bgp 65201\", distance 20, metric 0\n"
     "  Routing Descriptor Blocks:\n"
     "  * 10.6.1.1, from 10.6.1.1, 1d21h ago, via GigabitEthernet1\n"
     "    directly connected, via Loopback0\n",
     {R"({"prefix": "10.6.0.0/16", "table": "default", "protocol": "bgp", "code": "bgp", "status": null, )"
      R"("distance": 20, "metric": 0, "next_hops": [{"address": "10.6.1.1", "interface": )"
      R"("GigabitEthernet1"}, {"address": null, "interface": "Loopback0"}], "local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, "line": 1, "section": "RIB"})"}},
    {"ipv6: a bgp table with a long network alone, a route table of a VRF",
     "R1#show bgp ipv6 unicast\n"
     "     Network          Next Hop            Metric LocPrf Weight Path\n"
     " *>i 2001:DB8:1::/48  2001:DB8:2::2            0    100      0 65002 i\n"
     "*>e122:122::122:122/128\n"
     "                      99:99:99::99            30             0 2 i\n"
     "R1#show ipv6 route vrf CUST\n"
     "IPv6 Routing Table - CUST - 2 entries\n"
     "OE2 2001:DB8:0:5::/64 [110/20]\n"
     "     via FE80::2, GigabitEthernet0/1\n"
     "     via FE80::3, GigabitEthernet0/2\n"
     "C   2001:DB8:0:6::/64 [0/0]\n"
     "     via GigabitEthernet0/3, directly connected\n",
     {R"({"prefix": "2001:db8:1::/48", "table": "default", "protocol": "bgp", "code": "*>i", "status": "*>i", )"
      R"("distance": null, "metric": 0, "next_hops": [{"address": "2001:db8:2::2", )"
      R"("interface": null}], "local_pref": 100, "weight": 0, "as_path": "65002", "origin": "i", )"
      R"("paths": [{"next_hop": "2001:db8:2::2", "metric": 0, "local_pref": 100, "weight": 0, )"
      R"("as_path": "65002", "origin": "i", "best": true, "status": "*>i"}], "line": 3, )"
      R"("section": "show bgp ipv6 unicast"})",
      R"({"prefix": "122:122::122:122/128", "table": "default", "protocol": "bgp", )"
      R"("code": "*>e", "status": "*>e", "distance": null, "metric": 30, )"
      R"("next_hops": [{"address": "99:99:99::99", "interface": null}], "local_pref": null, )"
      R"("weight": 0, "as_path": "2", "origin": "i", "paths": [{"next_hop": "99:99:99::99", )"
      R"("metric": 30, "local_pref": null, "weight": 0, "as_path": "2", "origin": "i", )"
      R"("best": true, "status": "*>e"}], "line": 4, "section": "show bgp ipv6 unicast"})",
      R"({"prefix": "2001:db8:0:5::/64", "table": "CUST", "protocol": "ospf", "code": "OE2", "status": null, )"
      R"("distance": 110, "metric": 20, "next_hops": [{"address": "fe80::2", )"
      R"("interface": "GigabitEthernet0/1"}, {"address": "fe80::3", )"
      R"("interface": "GigabitEthernet0/2"}], "local_pref": null, "weight": null, )"
      R"("as_path": null, "origin": null, "paths": null, "line": 8, )"
      R"("section": "show ipv6 route vrf CUST"})",
      R"({"prefix": "2001:db8:0:6::/64", "table": "CUST", "protocol": "connected", "code": "C", "status": null, )"
      R"("distance": 0, "metric": 0, "next_hops": [{"address": null, )"
      R"("interface": "GigabitEthernet0/3"}], "local_pref": null, "weight": null, )"
      R"("as_path": null, "origin": null, "paths": null, "line": 11, )"
      R"("section": "show ipv6 route vrf CUST"})"}},
    {"a paste: a table that begins without an echo is a section named by its layout's tag",
     "C        10.1.1.0/24 is directly connected, GigabitEthernet0/0\n"
     "     Network          Next Hop            Metric LocPrf Weight Path\n"
     " *>  10.3.0.0/16      10.1.1.1                 0             0 65001 i\n",
     {R"({"prefix": "10.1.1.0/24", "table": "default", "protocol": "connected", "code": "C", "status": null, )"
      R"("distance": null, "metric": null, "next_hops": [{"address": null, )"
      R"("interface": "GigabitEthernet0/0"}], "local_pref": null, "weight": null, )"
      R"("as_path": null, "origin": null, "paths": null, "line": 1, "section": "RIB"})",
      R"({"prefix": "10.3.0.0/16", "table": "default", "protocol": "bgp", "code": "*>", "status": "*>", )"
      R"("distance": null, "metric": 0, "next_hops": [{"address": "10.1.1.1", )"
      R"("interface": null}], "local_pref": null, "weight": 0, "as_path": "65001", )"
      R"("origin": "i", "paths": [{"next_hop": "10.1.1.1", "metric": 0, "local_pref": null, )"
      R"("weight": 0, "as_path": "65001", "origin": "i", "best": true, "status": "*>"}], )"
      R"("line": 3, "section": "BGP"})"}},
    {"arista vpn: an entry's route distinguisher is its table; \"-\" where no metric applies",
     "          Network                Next Hop              Metric  LocPref Weight  Path\n"
     " * >      RD: 53:5001 IPv4 prefix 50.10.53.0/24\n"
     "                                 10.0.0.53             -       100     0       65000 ?\n"
     " *        RD: 53:5001 IPv4 prefix 50.10.53.0/24\n"
     "                                 10.0.0.54             -       100     0       65000 ?\n",
     {R"({"prefix": "50.10.53.0/24", "table": "53:5001", "protocol": "bgp", "code": "* >", "status": "*>", )"
      R"("distance": null, "metric": null, "next_hops": [{"address": "10.0.0.53", )"
      R"("interface": null}], "local_pref": 100, "weight": 0, "as_path": "65000", "origin": "?", )"
      R"("paths": [{"next_hop": "10.0.0.53", "metric": null, "local_pref": 100, "weight": 0, )"
      R"("as_path": "65000", "origin": "?", "best": true, "status": "*>"}, )"
      R"({"next_hop": "10.0.0.54", "metric": null, "local_pref": 100, "weight": 0, )"
      R"("as_path": "65000", "origin": "?", "best": false, "status": ""}], "line": 2, )"
      R"("section": "BGP"})"}},
    {"nx-os bgp: the best path's next hop first, then each multipath's (\"|\")",
     "sw1# show ip bgp\n"
     "   Network            Next Hop            Metric     LocPrf     Weight Path\n"
     "*|e10.1.0.0/19        3.3.3.3                                       0 65003 i\n"
     "*>e                   5.5.5.5                                       0 65005 i\n",
     {R"({"prefix": "10.1.0.0/19", "table": "default", "protocol": "bgp", "code": "*>e", "status": "*>e", )"
      R"("distance": null, "metric": null, "next_hops": [{"address": "5.5.5.5", )"
      R"("interface": null}, {"address": "3.3.3.3", "interface": null}], "local_pref": null, )"
      R"("weight": 0, "as_path": "65005", "origin": "i", "paths": [{"next_hop": "3.3.3.3", )"
      R"("metric": null, "local_pref": null, "weight": 0, "as_path": "65003", "origin": "i", )"
      R"("best": false, "status": "*|e"}, {"next_hop": "5.5.5.5", "metric": null, )"
      R"("local_pref": null, "weight": 0, "as_path": "65005", "origin": "i", "best": true, )"
      R"("status": "*>e"}], "line": 3, "section": "show ip bgp"})"}},
    {"ios bgp: a line shifted as a whole is read by its columns moved; a number off its "
     "column alone leaves the line unread",
     "R1#show ip bgp\n"
     "     Network          Next Hop            Metric LocPrf Weight Path\n"
     " *>i 10.1.1.0/24      10.4.1.1               2219    100      0 200 33299 {27016} e\n"
     " *>i 10.1.2.0/24      10.4.1.1              2219    100      0 200 e\n"
     " *>i 10.1.3.0/24      10.4.1.1              2219    100    0 300 e\n",
     {R"({"prefix": "10.1.1.0/24", "table": "default", "protocol": "bgp", "code": "*>i", "status": "*>i", )"
      R"("distance": null, "metric": 2219, "next_hops": [{"address": "10.4.1.1", )"
      R"("interface": null}], "local_pref": 100, "weight": 0, "as_path": "200 33299 {27016}", )"
      R"("origin": "e", "paths": [{"next_hop": "10.4.1.1", "metric": 2219, "local_pref": 100, )"
      R"("weight": 0, "as_path": "200 33299 {27016}", "origin": "e", "best": true, )"
      R"("status": "*>i"}], "line": 3, "section": "show ip bgp"})",
      R"({"prefix": "10.1.2.0/24", "table": "default", "protocol": "bgp", "code": "*>i", "status": "*>i", )"
      R"("distance": null, "metric": 2219, "next_hops": [{"address": "10.4.1.1", )"
      R"("interface": null}], "local_pref": 100, "weight": 0, "as_path": "200", "origin": "e", )"
      R"("paths": [{"next_hop": "10.4.1.1", "metric": 2219, "local_pref": 100, "weight": 0, )"
      R"("as_path": "200", "origin": "e", "best": true, "status": "*>i"}], "line": 4, )"
      R"("section": "show ip bgp"})",
      R"({"prefix": "10.1.3.0/24", "table": "default", "protocol": "bgp", "code": "*>i", "status": "*>i", )"
      R"("distance": null, "metric": null, "next_hops": [{"address": "10.4.1.1", )"
      R"("interface": null}], "local_pref": null, "weight": null, "as_path": null, )"
      R"("origin": null, "paths": [{"next_hop": "10.4.1.1", "metric": null, "local_pref": null, )"
      R"("weight": null, "as_path": null, "origin": null, "best": true, "status": "*>i"}], )"
      R"("line": 5, "section": "show ip bgp"})"}},
    {"ios bgp: a long network alone on its line, its path on the next",
     "R1#show ip bgp\n"
     "     Network          Next Hop            Metric LocPrf Weight Path\n"
     " *>  10.100.200.0/24\n"
     "                      10.1.1.1                 0             0 65001 i\n"
     " *>  10.2.0.0/16      10.1.1.2                 0             0 65002 i\n",
     {R"({"prefix": "10.100.200.0/24", "table": "default", "protocol": "bgp", "code": "*>", "status": "*>", )"
      R"("distance": null, "metric": 0, "next_hops": [{"address": "10.1.1.1", )"
      R"("interface": null}], "local_pref": null, "weight": 0, "as_path": "65001", )"
      R"("origin": "i", "paths": [{"next_hop": "10.1.1.1", "metric": 0, "local_pref": null, )"
      R"("weight": 0, "as_path": "65001", "origin": "i", "best": true, "status": "*>"}], )"
      R"("line": 3, "section": "show ip bgp"})",
      R"({"prefix": "10.2.0.0/16", "table": "default", "protocol": "bgp", "code": "*>", "status": "*>", )"
      R"("distance": null, "metric": 0, "next_hops": [{"address": "10.1.1.2", )"
      R"("interface": null}], "local_pref": null, "weight": 0, "as_path": "65002", )"
      R"("origin": "i", "paths": [{"next_hop": "10.1.1.2", "metric": 0, "local_pref": null, )"
      R"("weight": 0, "as_path": "65002", "origin": "i", "best": true, "status": "*>"}], )"
      R"("line": 5, "section": "show ip bgp"})"}},
    {"junos detail and extensive: the active route of a destination's routes, its fields below "
     "it; a local route's interface",
     "user@mx1> show route detail\n"
     "inet.0: 3 destinations, 4 routes (3 active, 0 holddown, 0 hidden)\n"
     "172.16.1.0/24 (2 entries, 1 announced)\n"
     "         BGP    Preference: 170/-101\n"
     "                Next hop: 10.0.3.1 via ge-0/0/2.0, selected\n"
     "                Protocol next hop: 10.0.1.1\n"
     "                Age: 4:16 \tMetric: 0 \tMetric2: 20\n"
     "        *BGP    Preference: 170/-101\n"
     "                Next hop type: Router, Next hop index: 0\n"
     "                Next hop: 10.0.4.6 via ge-0/0/4.0, selected\n"
     "                Next hop: 10.0.4.7 via ge-0/0/5.0\n"
     "                Age: 4:16 \tMetric: 20\n"
     "10.0.0.1/32 (1 entry, 1 announced)\n"
     "        *Local  Preference: 0\n"
     "                Next hop type: Local, Next hop index: 0\n"
     "                Interface: ge-0/0/0.0\n"
     "inet6.0: 1 destinations, 1 routes (1 active, 0 holddown, 0 hidden)\n"
     "2001:db8:1::/64 (1 entry, 1 announced)\n"
     "        *Direct Preference: 0\n"
     "                Next hop: via ge-0/0/0.0, selected\n",
     {R"({"prefix": "172.16.1.0/24", "table": "default", "protocol": "bgp", "code": "BGP", )"
      R"("status": "*", "distance": 170, "metric": 20, "next_hops": [{"address": "10.0.4.6", )"
      R"("interface": "ge-0/0/4.0"}, {"address": "10.0.4.7", "interface": "ge-0/0/5.0"}], )"
      R"("local_pref": null, "weight": null, "as_path": null, "origin": null, "paths": null, )"
      R"("line": 3, "section": "show route detail"})",
      R"({"prefix": "10.0.0.1/32", "table": "default", "protocol": "local", "code": "Local", )"
      R"("status": "*", "distance": 0, "metric": null, "next_hops": [{"address": null, )"
      R"("interface": "ge-0/0/0.0"}], "local_pref": null, "weight": null, "as_path": null, )"
      R"("origin": null, "paths": null, "line": 13, "section": "show route detail"})",
      R"({"prefix": "2001:db8:1::/64", "table": "default", "protocol": "connected", "code": )"
      R"("Direct", "status": "*", "distance": 0, "metric": null, "next_hops": [{"address": null, )"
      R"("interface": "ge-0/0/0.0"}], "local_pref": null, "weight": null, "as_path": null, )"
      R"("origin": null, "paths": null, "line": 18, "section": "show route detail"})"}},
    {"junos receive- and advertising-protocol detail: the fields of the one route, as their "
     "tables give them",
     "user@mx1> show route receive-protocol bgp 10.38.0.2 detail\n"
     "  10.2.2.0/24 (2 entries, 1 announced)\n"
     "     Nexthop: 10.38.0.2\n"
     "     MED: 10\n"
     "     Localpref: 100\n"
     "     AS path: 65001 65010 I (Originator)\n"
     "user@mx1> show route advertising-protocol bgp 10.0.0.2 detail\n"
     "* 10.1.1.0/24 (1 entry, 1 announced)\n"
     " BGP group ibgp type Internal\n"
     "     Nexthop: Self\n"
     "     AS path: [65000] I\n",
     {R"({"prefix": "10.2.2.0/24", "table": "default", "protocol": "bgp", "code": null, )"
      R"("status": null, "distance": null, "metric": 10, "next_hops": [{"address": "10.38.0.2", )"
      R"("interface": null}], "local_pref": 100, "weight": null, "as_path": "65001 65010", )"
      R"("origin": "i", "paths": [{"next_hop": "10.38.0.2", "metric": 10, "local_pref": 100, )"
      R"("weight": null, "as_path": "65001 65010", "origin": "i", "best": false, "status": ""}], )"
      R"("line": 2, "section": "show route receive-protocol bgp 10.38.0.2 detail"})",
      R"({"prefix": "10.1.1.0/24", "table": "default", "protocol": "bgp", "code": "*", )"
      R"("status": "*", "distance": null, "metric": null, "next_hops": [], "local_pref": null, )"
      R"("weight": null, "as_path": "[65000]", "origin": "i", "paths": [{"next_hop": null, )"
      R"("metric": null, "local_pref": null, "weight": null, "as_path": "[65000]", "origin": "i", )"
      R"("best": true, "status": "*"}], "line": 8, "section": )"
      R"("show route advertising-protocol bgp 10.0.0.2 detail"})"}},
    {"sr os bgp table: a path's flag (its origin last), local preference and MED, its next hop "
     "and AS path on the lines below",
     "A:pe-1# show router bgp routes\n"
     "Flag  Network                                            LocalPref   MED\n"
     "      Nexthop (Router)                                   Path-Id     IGP Cost\n"
     "      As-Path                                                        Label\n"
     "u*>i  10.10.55.0/24                                      100         20\n"
     "      10.0.99.1                                          None        10\n"
     "      65510 65020                                                    -\n"
     "u*>?  10.238.3.0/31                                      None        None\n"
     "      10.0.99.3                                          None        0\n"
     "      No As-Path                                                     524286\n",
     {R"({"prefix": "10.10.55.0/24", "table": "default", "protocol": "bgp", "code": "u*>i", )"
      R"("status": "u*>i", "distance": null, "metric": 20, "next_hops": [{"address": )"
      R"("10.0.99.1", "interface": null}], "local_pref": 100, "weight": null, "as_path": )"
      R"("65510 65020", "origin": "i", "paths": [{"next_hop": "10.0.99.1", "metric": 20, )"
      R"("local_pref": 100, "weight": null, "as_path": "65510 65020", "origin": "i", "best": )"
      R"(true, "status": "u*>i"}], "line": 5, "section": "show router bgp routes"})",
      R"({"prefix": "10.238.3.0/31", "table": "default", "protocol": "bgp", "code": "u*>?", )"
      R"("status": "u*>?", "distance": null, "metric": null, "next_hops": [{"address": )"
      R"("10.0.99.3", "interface": null}], "local_pref": null, "weight": null, "as_path": "", )"
      R"("origin": "?", "paths": [{"next_hop": "10.0.99.3", "metric": null, "local_pref": null, )"
      R"("weight": null, "as_path": "", "origin": "?", "best": true, "status": "u*>?"}], )"
      R"("line": 8, "section": "show router bgp routes"})"}},
    {"huawei vrp verbose: fields below each destination, its state the status, a next hop out "
     "of each relay's interface",
     "<PE1>display ip routing-table verbose\n"
     "Routing Table : _public_\n"
     "Destination: 10.7.0.0/16\n"
     "     Protocol: OSPF             Process ID: 1\n"
     "   Preference: 10                     Cost: 3\n"
     "      NextHop: 10.0.12.2         Neighbour: 0.0.0.0\n"
     "        State: Inactive Adv            Age: 01h02m03s\n"
     " RelayNextHop: 0.0.0.0           Interface: GigabitEthernet0/0/1\n"
     "\n"
     "<PE1>display ip routing-table vpn-instance vpn1 verbose\n"
     "Routing Table : vpn1\n"
     "    Destination: 198.51.100.0/24      \n"
     "       Protocol: IBGP            Process ID: 0\n"
     "     Preference: 255                   Cost: 20\n"
     "        NextHop: 192.0.2.7        Neighbour: 192.0.2.7\n"
     "          State: Active Adv Relied     Age: 00h05m00s\n"
     "   RelayNextHop: 0.0.0.0          Interface: Tunnel10\n"
     "       TunnelID: 0x000000000300000001 Flags: RD\n"
     "   RelayNextHop: 10.0.13.2        Interface: GigabitEthernet0/0/2\n"
     "      BkNextHop: 192.0.2.8      BkInterface: Tunnel11\n",
     {R"({"prefix": "10.7.0.0/16", "table": "default", "protocol": "ospf", "code": "OSPF", )"
      R"("status": "Inactive Adv", "distance": 10, "metric": 3, "next_hops": [{"address": )"
      R"("10.0.12.2", "interface": "GigabitEthernet0/0/1"}], "local_pref": null, "weight": null, )"
      R"("as_path": null, "origin": null, "paths": null, "line": 3, "section": )"
      R"("display ip routing-table verbose"})",
      R"({"prefix": "198.51.100.0/24", "table": "vpn1", "protocol": "bgp", "code": "IBGP", )"
      R"("status": "Active Adv Relied", "distance": 255, "metric": 20, "next_hops": [{"address": )"
      R"("192.0.2.7", "interface": "Tunnel10"}, {"address": "192.0.2.7", "interface": )"
      R"("GigabitEthernet0/0/2"}], "local_pref": null, "weight": null, "as_path": null, )"
      R"("origin": null, "paths": null, "line": 12, "section": )"
      R"("display ip routing-table vpn-instance vpn1 verbose"})"}},
};

// Each record of `capture` written as `write` gives it; {"unread"} where the
// capture is not recognised or gives no route.
template <typename Write>
std::vector<std::string> eachRecord(const char* capture, Write write) {
  InputLines lines;
  lines.assign(capture);
  SourceFormat tag;
  RouteList routes;
  std::vector<RouteStart> starts;
  if (!vdIDsource(lines, &tag) || !vdExtractRoutes(lines, tag, RouteFilter{}, &routes, &starts)) {
    return {"unread"};
  }
  std::vector<std::string> texts;
  for (const RouteRecord& record : readRecords(lines, tag, routes, starts)) {
    texts.push_back(write(record));
  }
  return texts;
}

}  // namespace

TEST(Records, EachLayoutRecordsWhatItPrints) {
  for (const RecordCase& c : kCases) {
    EXPECT_EQ(eachRecord(c.capture, jsonRecord), c.records) << c.name;
  }
}

// A table never sticks across the commands of a log: each command starts from
// the VRF that its echo names, or from the global table (also for "vrf *"),
// and each address family of a BGP listing from the global table.
TEST(Records, EachCommandOfALogStartsFromTheTableItNames) {
  const char* capture =
      "R1#show ip route vrf A\n"
      "S        10.1.0.0/16 [1/0] via 10.9.9.1\n"
      "R1#show ip route vrf B\n"
      "S        10.2.0.0/16 [1/0] via 10.9.9.2\n"
      "R1#show ip route vrf *\n"
      "S        10.3.0.0/16 [1/0] via 10.9.9.3\n"
      "R1(config)#do show ip route\n"
      "S        10.4.0.0/16 [1/0] via 10.9.9.4\n"
      "R1#show ip bgp all\n"
      "For address family: VPNv4 Unicast\n"
      "     Network          Next Hop            Metric LocPrf Weight Path\n"
      "Route Distinguisher: 1:1 (default for vrf CUST)\n"
      " *>  10.5.0.0/16      10.9.9.5                 0             0 65001 i\n"
      "For address family: IPv4 Multicast\n"
      "     Network          Next Hop            Metric LocPrf Weight Path\n"
      " *>  10.6.0.0/16      10.9.9.6                 0             0 65001 i\n"
      "sw1# show bgp vrf all all\n"
      "   Network            Next Hop            Metric     LocPrf     Weight Path\n"
      "Route Distinguisher: 1:100    (VRF vpn1)\n"
      "*>e10.7.0.0/16        10.9.9.7                                       0 65001 i\n";
  EXPECT_EQ(eachRecord(capture,
                       [](const RouteRecord& record) {
                         return std::string(record.prefix) + " " + std::string(record.table);
                       }),
            (std::vector<std::string>{"10.1.0.0/16 A", "10.2.0.0/16 B", "10.3.0.0/16 default",
                                      "10.4.0.0/16 default", "10.5.0.0/16 CUST",
                                      "10.6.0.0/16 default", "10.7.0.0/16 vpn1"}));
}

// Each record of `capture` in one line: its prefix, protocol and next hops,
// and for BGP entries its table, numbers, AS path and origin.
std::vector<std::string> recordsInBrief(const char* capture) {
  return eachRecord(capture, [](const RouteRecord& record) {
    auto number = [](OptionalNumber n) { return n ? std::to_string(*n) : std::string("-"); };
    std::ostringstream text;
    text << record.prefix << " " << record.protocol;
    if (record.protocol == "bgp") {
      text << " " << record.table << " " << number(record.metric) << "/" << number(record.localPref)
           << "/" << number(record.weight) << " [" << record.asPath << "] "
           << (record.origin ? record.origin : '-');
    }
    for (const NextHop& hop : record.nextHops) {
      text << " {" << (hop.address.empty() ? "-" : hop.address) << " "
           << (hop.interface.empty() ? "-" : hop.interface) << "}";
    }
    return text.str();
  });
}

// The next hops of IPv6 route tables, as IOS and IOS-XR print them: an
// interface on the line below a connected entry, the unspecified address, VRF
// decorations, a detail's "address, interface" line; and IOS IPv6's codes.
TEST(Records, Ipv6RouteTablesGiveEveryNextHop) {
  const char* capture =
      "IPv6 Routing Table - default - 9 entries\n"
      "LC  2001:db8:1::1/128 [0/0]\n"
      "     via Loopback0, receive\n"
      "B   2001:db8:2::/64 [20/0], tag 1\n"
      "     via 10.3.3.3%default, Vlan100%default\n"
      "EX  2001:db8:3::/64 [170/2816]\n"
      "     via FE80::1, GigabitEthernet0/1\n"
      "L    2001:db8:4::1/128 is directly connected,\n"
      "    01:52:24, Loopback4\n"
      "L    ::ffff:127.0.0.0/104 \n"
      "    [0/0] via ::, 00:03:29\n"
      "L    fc00:c000:1001:e001::/64, SRv6 Endpoint uDT6 \n"
      "      [0/0] via :: (nexthop in vrf SRV6), 1d21h\n"
      "la  2001:db8:5::/64 [10/1]\n"
      "     via Null0, directly connected\n"
      "Routing entry for 2001:db8:6::1/128\n"
      "  Known via \"isis\", distance 115, metric 20, type level-2\n"
      "  Routing paths:\n"
      "    FE80::EEBD:1DFF:FE09:56C2, Vlan202\n"
      "      From FE80::EEBD:1DFF:FE09:56C2\n";
  EXPECT_EQ(recordsInBrief(capture),
            (std::vector<std::string>{
                "2001:db8:1::1/128 local {- Loopback0}",
                "2001:db8:2::/64 bgp default 0/-/- [] - {10.3.3.3 Vlan100}",
                "2001:db8:3::/64 eigrp {fe80::1 GigabitEthernet0/1}",
                "2001:db8:4::1/128 local {- Loopback4}",
                "::ffff:127.0.0.0/104 local {:: -}",
                "fc00:c000:1001:e001::/64 local {:: -}",
                "2001:db8:5::/64 lisp {- Null0}",
                "2001:db8:6::1/128 isis {fe80::eebd:1dff:fe09:56c2 Vlan202}",
            }));
}

// Arista's BGP tables: an AIGP column passed, "-" where a value does not
// apply, a network or next hop longer than its column pushing the rest of
// its line on, the paths of an ECMP head ("E") and its members ("e"); the
// VRF of a title without an address family; the next command's echo ends
// the last entry; the attributes printed after the origin code ("Or-ID:",
// "C-LST:") are no part of the path.
TEST(Records, AristaBgpTablesReadEveryColumn) {
  const char* capture =
      "Leaf1#show ipv6 bgp vrf all\n"
      "BGP routing table information for VRF tenant-a\n"
      "          Network                Next Hop              Metric  AIGP       LocPref Weight  "
      "Path\n"
      " * >      1000:1::/64            -                     -       -          -       0       "
      "i\n"
      " * >Ec    1000:2::/64            2000::203             0       -          100     0       "
      "65000 65203 i\n"
      " *  ec    1000:2::/64            2000::204             0       -          100     0       "
      "65000 65204 i\n"
      " * >      1000:3:40:0:240:1ff:fe00:3/128 2000::40              0       -          100     "
      "0       65000 65040 i\n"
      " * >      2000::22/128           fe80::464c:a8ff:fe73:5c75%Et1 0       -          100     "
      "0       65000 65022 ?\n"
      " * >      2000::30/128           2000::30              0       -          100     0       "
      "65004 174 i Or-ID: 10.30.79.1 C-LST: 10.0.0.9\n"
      "         Network                Next Hop            Metric  LocPref Weight  Path\n"
      " * >     fd00::1:1/128          -                     0       0       -       i\n"
      "Leaf1#show ipv6 bgp summary\n"
      "  fd00::2:101     4 64086.60000        9         10    0    0 00:03:12 Estab   3      3\n";
  EXPECT_EQ(recordsInBrief(capture),
            (std::vector<std::string>{
                "1000:1::/64 bgp tenant-a -/-/0 [] i",
                "1000:2::/64 bgp tenant-a 0/100/0 [65000 65203] i {2000::203 -} {2000::204 -}",
                "1000:3:40:0:240:1ff:fe00:3/128 bgp tenant-a 0/100/0 [65000 65040] i {2000::40 -}",
                "2000::22/128 bgp tenant-a 0/100/0 [65000 65022] ? {fe80::464c:a8ff:fe73:5c75 -}",
                "2000::30/128 bgp tenant-a 0/100/0 [65004 174] i {2000::30 -}",
                "fd00::1:1/128 bgp tenant-a 0/0/- [] i",
            }));
}

// Tables that align their numbers on the right of their columns (NX-OS, IOS):
// a line pushed on by a long network or next hop keeps its columns' spacing;
// a next hop that ends its line leaves the numbers to the line below, at
// their columns or pushed on; the path follows the weight after one blank.
// IOS-XR's advertised routes print where each came from, and no numbers.
TEST(Records, PushedAndWrappedBgpLinesKeepTheirColumnsSpacing) {
  const char* capture =
      "sw1# show bgp ipv6 unicast\n"
      "           Network            Next Hop            Metric     LocPrf     Weight Path\n"
      "        d e2001::/112         2001:db8:8d82::2002                                     "
      "0 888 10 20 i\n"
      "        *>i2001:db8:1111::/113         2001:db8:8d82::1002            4444        100   "
      "       0 38050 9430 i\n"
      "        *>i2001:db8:aaaa:1::/113       ::ffff:10.106.101.1\n"
      "                                                    4444        100          0 i\n"
      "* i2001:db8:5::/64    2001:db8:8b05::112                0        100          0 ?\n"
      "R1#show bgp ipv6 unicast\n"
      "     Network          Next Hop            Metric LocPrf Weight Path\n"
      " *>i 2001:DB8:1::/64  2001:DB8:2::2\n"
      "                                               0    100      0 65001 65002 ?\n"
      "RP/0/RP0/CPU0:xr1#show bgp vpnv6 unicast neighbors 10.0.0.15 advertised-routes\n"
      "Network            Next Hop        From            AS Path\n"
      "Route Distinguisher: 1:1\n"
      "2001:db8:9::1/128  10.0.1.1        Local           ?\n";
  EXPECT_EQ(recordsInBrief(capture),
            (std::vector<std::string>{
                "2001::/112 bgp default -/-/0 [888 10 20] i {2001:db8:8d82::2002 -}",
                "2001:db8:1111::/113 bgp default 4444/100/0 [38050 9430] i "
                "{2001:db8:8d82::1002 -}",
                "2001:db8:aaaa:1::/113 bgp default 4444/100/0 [] i {::ffff:10.106.101.1 -}",
                "2001:db8:5::/64 bgp default 0/100/0 [] ? {2001:db8:8b05::112 -}",
                "2001:db8:1::/64 bgp default 0/100/0 [65001 65002] ? {2001:db8:2::2 -}",
                "2001:db8:9::1/128 bgp 1:1 -/-/- [] ? {10.0.1.1 -}",
            }));
}

// A table pasted with its blanks collapsed is read in order (an internal
// path's metric, local preference and weight; another's metric and weight);
// a BGP entry's detail gives a path for each AS path line, numbers from its
// attribute line, the best one marked there, by NX-OS's path type, or by
// "best #N" where its attribute line was cut off.
TEST(Records, BgpDetailsAndCollapsedColumns) {
  const char* capture =
      "sw1# show ip bgp\n"
      "Network Next Hop Metric LocPrf Weight Path\n"
      "*>i10.1.0.0/16 10.2.2.2 0 100 0 ?\n"
      "* e10.3.0.0/16 10.4.4.4 4294967295 0 12345 102 i\n"
      "R1#show ip bgp 10.5.0.0\n"
      "BGP routing table entry for 10.5.0.0/24, version 279621\n"
      "Paths: (1 available, best #1, table default)\n"
      "  Advertised to update-groups:\n"
      "     2\n"
      "  Refresh Epoch 1\n"
      "  8244 3269, (received-only)\n"
      "    10.105.179.5 from 10.105.179.5 (195.22.211.242)\n"
      "      Origin incomplete, localpref 100, valid, external, best\n"
      "sw1# show ip bgp 10.6.0.0\n"
      "BGP routing table entry for 10.6.0.0/24, version 11\n"
      "Paths: (1 available, best #1)\n"
      "\n"
      "  Path type: internal, path is valid, is best path\n"
      "  AS-Path: NONE, path sourced internal to AS\n"
      "    192.168.0.2 (metric 41) from 192.168.0.2 (192.168.0.2)\n"
      "      Origin IGP, MED 0, localpref 100, weight 0\n"
      "eva# show bgp ipv4 uni 10.7.0.0\n"
      "BGP routing table entry for 10.7.0.0/24\n"
      "Paths: (2 available, best #2, table default)\n"
      "  Local\n"
      "    0.0.0.0(eva) from 0.0.0.0 (192.168.161.245)\n"
      "  65001 65002\n"
      "    10.9.9.9 from 10.9.9.9 (10.9.9.9)\n";
  EXPECT_EQ(recordsInBrief(capture),
            (std::vector<std::string>{
                "10.1.0.0/16 bgp default 0/100/0 [] ? {10.2.2.2 -}",
                "10.3.0.0/16 bgp default 4294967295/-/0 [12345 102] i {10.4.4.4 -}",
                "10.5.0.0/24 bgp default -/100/- [8244 3269] ? {10.105.179.5 -}",
                "10.6.0.0/24 bgp default 0/100/0 [] i {192.168.0.2 -}",
                "10.7.0.0/24 bgp default -/-/- [65001 65002] - {10.9.9.9 -}",
            }));
}

// Listings of one protocol: NX-OS RIP (every "via" line a next hop, the
// first's metric), Junos "show ospf3 route" (the Metric column, NH-interface
// and NH-addr lines), Junos advertised IPv6 routes ("Self" is no address).
TEST(Records, ProtocolListingsGiveTheirNextHops) {
  struct Case {
    const char* capture;
    std::vector<std::string> brief;
  };
  const Case cases[] = {
      {"R1# show ipv6 rip route vrf all\n"
       "Process Name \"rip-1\" VRF \"default\"\n"
       ">2001:db8:1:2::/64 next-hops 0\n"
       " via 2001:db8:1:2::1 Ethernet1/1.100, metric 1, tag 0, direct route\n"
       "\n"
       ">2001:db8:1111:1111::/64 next-hops 1\n"
       " via 0::, metric 3, tag 0, redistributed route\n",
       {"2001:db8:1:2::/64 rip {2001:db8:1:2::1 Ethernet1/1.100}",
        "2001:db8:1111:1111::/64 rip {:: -}"}},
      {"        Prefix                                       Path  Route      NH   Metric\n"
       "        2001::1/128                                  Intra Network    IP   0\n"
       "        NH-interface lo0.0\n"
       "        2001::4/128                                  Intra Network    IP   1\n"
       "        NH-interface ge-0/0/0.0, NH-addr fe80::250:56ff:fe8d:e8e8\n",
       {"2001::1/128 ospf {- lo0.0}", "2001::4/128 ospf {fe80::250:56ff:fe8d:e8e8 ge-0/0/0.0}"}},
      {"cust-1.inet6.0: 11 destinations, 11 routes (11 active, 0 holddown, 0 hidden)\n"
       "  Prefix                  Nexthop              MED     Lclpref    AS path\n"
       "* 2001:db8::3/128         Self                         100        I\n",
       {"2001:db8::3/128 bgp cust-1 -/100/- [] i"}},
  };
  for (const Case& c : cases) EXPECT_EQ(recordsInBrief(c.capture), c.brief) << c.capture;
}

// FRRouting and VyOS: an interface with its flags ("eth1 onlink"), a host
// route's further path whose next hop is its own address, a next hop with
// its VRF id and mark ("10.2.2.2@7<"), IOS-XR's two-word codes in a log of
// FRRouting's; and a line that looks like another route but gives none
// ends the entry above it instead of lending it its next hops.
TEST(Records, FrrEntriesEndWhereAnotherRouteIsPrinted) {
  const char* capture =
      "vyos@vyos:~$ show ip route\n"
      "  O>* 192.168.0.2/32 [110/1] via 192.168.0.2, eth1 onlink, 00:29:03\n"
      "    *                        via 192.168.0.2, eth2 inactive, 00:29:03\n"
      "  C>* 10.0.0.0/24 is directly connected, eth0, 00:57:35\n"
      "note: 10.1.2.0/30 [110/30] via 10.9.9.9, eth9\n"
      "   i L2 192.0.2.1/32 [115/20] via 192.0.2.5, 1d03h, GigabitEthernet0/0/0/1\n"
      "vyos@Core# run show ip bgp vrf LAN1\n"
      "      Network          Next Hop            Metric LocPrf Weight Path\n"
      "   *> 10.2.2.0/30      10.2.2.2@7<              0             0 64497 ?\n";
  EXPECT_EQ(recordsInBrief(capture),
            (std::vector<std::string>{
                "192.168.0.2/32 ospf {192.168.0.2 eth1} {192.168.0.2 eth2}",
                "10.0.0.0/24 connected {- eth0}",
                "192.0.2.1/32 isis {192.0.2.5 GigabitEthernet0/0/0/1}",
                "10.2.2.0/30 bgp LAN1 0/-/0 [64497] ? {10.2.2.2 -}",
            }));
}

// ASA: the distance alone in brackets, interfaces with a leading underscore,
// a VPN's connected route, "tunneled" after an interface, "SI" static routes.
TEST(Records, AsaRouteTables) {
  const char* capture =
      "ciscoasa# show route\n"
      "S*       0.0.0.0 0.0.0.0 [10] via 10.16.251.1, outside\n"
      "C        10.10.1.1 255.255.0.0 is directly connected, _internal_loopback\n"
      "V        10.10.1.4 255.255.255.255\n"
      "                        connected by VPN (advertised), admin\n"
      "S        10.10.2.0 255.255.255.0 [255/0] via 10.98.126.1, Inside-Port-Channel tunneled\n"
      "SI       10.121.0.0 255.0.0.0 [1/0] is directly connected, gig3\n";
  EXPECT_EQ(recordsInBrief(capture), (std::vector<std::string>{
                                         "0.0.0.0/0 static {10.16.251.1 outside}",
                                         "10.10.1.1/16 connected {- _internal_loopback}",
                                         "10.10.1.4/32 other {- admin}",
                                         "10.10.2.0/24 static {10.98.126.1 Inside-Port-Channel}",
                                         "10.121.0.0/8 static {- gig3}",
                                     }));
}

// FortiGate prints the IOS layout, its VRFs by number: VRF 0 is the global
// table.
TEST(Records, FortigateTablesByVrf) {
  const char* capture =
      "FGT-01 # get router info routing-table all\n"
      "Routing table for VRF=0\n"
      "S*      0.0.0.0/0 [10/0] via 10.10.10.1, port1, [1/0]\n"
      "S       172.16.0.0/16 [10/0] via 10.10.10.1, port1, [1/0]\n"
      "                      [10/0] via 10.10.10.9, port2, [1/0]\n"
      "Routing table for VRF=12\n"
      "C       10.12.12.0/24 is directly connected, vlan12\n";
  EXPECT_EQ(eachRecord(capture, [](const RouteRecord& r) { return std::string(r.table); }),
            (std::vector<std::string>{"default", "default", "12"}));
  EXPECT_EQ(recordsInBrief(capture),
            (std::vector<std::string>{"0.0.0.0/0 static {10.10.10.1 port1}",
                                      "172.16.0.0/16 static {10.10.10.1 port1} {10.10.10.9 port2}",
                                      "10.12.12.0/24 connected {- vlan12}"}));
}

// Huawei VRP and Comware: Proto, Pre, Cost, flags or none, next hop and
// interface, a further next hop on each line below; "Routing Tables: Public"
// is the global table, and a VPN instance a table of its own.
TEST(Records, VrpTablesGiveEachNextHop) {
  const char* capture =
      "<HUAWEI>display ip routing-table\n"
      "Routing Tables: Public\n"
      "Destination/Mask    Proto   Pre  Cost      Flags NextHop         Interface\n"
      "       10.2.2.0/24  OSPF    10   2           D   10.1.1.2        GigabitEthernet0/0/1\n"
      "                    OSPF    10   2           D   10.1.3.2        GigabitEthernet0/0/2\n"
      "<HUAWEI>display ip routing-table vpn-instance vpn1\n"
      "10.3.10.0/24        O_ASE  150  1            10.20.1.254     Vlan1\n"
      "0.0.0.0/32          Direct 0    0            127.0.0.1       InLoop0\n";
  EXPECT_EQ(recordsInBrief(capture),
            (std::vector<std::string>{
                "10.2.2.0/24 ospf {10.1.1.2 GigabitEthernet0/0/1} {10.1.3.2 GigabitEthernet0/0/2}",
                "10.3.10.0/24 ospf {10.20.1.254 Vlan1}",
                "0.0.0.0/32 connected {127.0.0.1 InLoop0}",
            }));
}

// Linux iproute2: the type and proto as the code, the table, the metric, a
// gateway and a device, the next hops of a multipath route; the protocol by
// the type and proto.
TEST(Records, LinuxRoutesByTypeAndProto) {
  const char* capture =
      "user@srv-1:~$ ip route show table all\n"
      "default via 192.168.1.1 dev enp7s0 proto dhcp metric 100\n"
      "169.254.0.0/16 dev enp7s0 scope link metric 1000\n"
      "172.17.0.0/16 dev docker0 proto kernel scope link src 172.17.0.1\n"
      "10.8.0.0/16 proto bgp metric 20\n"
      "        nexthop via 10.0.0.1 dev eth1 weight 1\n"
      "        nexthop via 10.0.0.2 dev eth2 weight 1\n"
      "broadcast 127.0.0.0 dev lo table local proto kernel scope link src 127.0.0.1\n"
      "local 10.233.44.70 dev kube-ipvs0 table local proto kernel scope host src 10.233.44.70\n"
      "blackhole 10.99.0.0/16\n";
  EXPECT_EQ(eachRecord(capture,
                       [](const RouteRecord& record) {
                         return std::string(record.prefix) + " " + std::string(record.table) + " " +
                                std::string(record.protocol) + " [" + std::string(record.code) +
                                "] " + (record.metric ? std::to_string(*record.metric) : "-");
                       }),
            (std::vector<std::string>{
                "0.0.0.0/0 default other [dhcp] 100",
                "169.254.0.0/16 default static [] 1000",
                "172.17.0.0/16 default connected [kernel] -",
                "10.8.0.0/16 default bgp [bgp] 20",
                "127.0.0.0/32 local other [broadcast kernel] -",
                "10.233.44.70/32 local local [local kernel] -",
                "10.99.0.0/16 default static [blackhole] -",
            }));
  EXPECT_EQ(recordsInBrief(capture)[3],
            "10.8.0.0/16 bgp default 20/-/- [] - {10.0.0.1 eth1} {10.0.0.2 eth2}");
}

// Nokia SR OS: protocol, preference and each next hop with its metric, in
// the table and the extensive form; ProCurve: the type, the last two numbers
// as metric and distance, a gateway that is a VLAN's name no next hop.
TEST(Records, SrosAndProcurveTables) {
  const char* sros =
      "A:pe-1# show router route-table\n"
      "Dest Prefix[Flags]                            Type    Proto     Age        Pref\n"
      "1.0.4.0/24                                  Remote  BGP       01h28m04s  170\n"
      "       2.1.0.1                                                      0\n"
      "1.0.4.0/24                                  Remote  BGP       01h28m04s  170\n"
      "       2.2.0.1                                                      0\n"
      "10.0.0.0/24 [L]                             Local   Local     05d02h11m  0\n"
      "       to_R2                                                        0\n"
      "A:pe-1# show router route-table 1.0.5.0/24 extensive\n"
      "Dest Prefix             : 1.0.5.0/24\n"
      "  Protocol              : OSPF\n"
      "  Preference            : 10\n"
      "  Indirect Next-Hop     : 2.1.0.1\n"
      "    Resolving Next-Hop  : 2.1.0.1\n"
      "      Interface         : to_RTR-01\n"
      "      Metric            : 20\n";
  EXPECT_EQ(recordsInBrief(sros), (std::vector<std::string>{
                                      "1.0.4.0/24 bgp default 0/-/- [] - {2.1.0.1 -} {2.2.0.1 -}",
                                      "10.0.0.0/24 connected {- to_R2}",
                                      "1.0.5.0/24 ospf {2.1.0.1 to_RTR-01}",
                                  }));
  // A service's table is named by its service; the base router's is the
  // global one.
  const char* services =
      "Route Table (Service: 100)\n"
      "10.0.0.0/24 [L]                             Local   Local     05d02h11m  0\n"
      "       to_R2                                                        0\n"
      "Route Table (Router: Base)\n"
      "10.0.1.0/24 [L]                             Local   Local     05d02h11m  0\n"
      "       to_R3                                                        0\n";
  EXPECT_EQ(eachRecord(services, [](const RouteRecord& r) { return std::string(r.table); }),
            (std::vector<std::string>{"100", "default"}));
  const char* procurve =
      "  Destination        Gateway         VLAN Type      Sub-Type   Metric     Dist.\n"
      "  0.0.0.0/0          10.0.0.1        1    static               1          1\n"
      "  10.0.0.0/24        DEFAULT_VLAN    1    connected            1          0\n";
  EXPECT_EQ(recordsInBrief(procurve), (std::vector<std::string>{
                                          "0.0.0.0/0 static {10.0.0.1 -}",
                                          "10.0.0.0/24 connected",
                                      }));
}

// Each record of `capture` with its table, code, distance and metric.
std::vector<std::string> recordsWithNumbers(const char* capture) {
  return eachRecord(capture, [](const RouteRecord& record) {
    auto number = [](OptionalNumber n) { return n ? std::to_string(*n) : std::string("-"); };
    std::ostringstream text;
    text << record.prefix << " " << record.table << " " << record.protocol << " [" << record.code
         << "] " << number(record.distance) << "/" << number(record.metric);
    for (const NextHop& hop : record.nextHops) {
      text << " {" << (hop.address.empty() ? "-" : hop.address) << " "
           << (hop.interface.empty() ? "-" : hop.interface) << "}";
    }
    return text.str();
  });
}

// PAN-OS, ScreenOS, AOS-CX, EXOS, the IPv6 tables of Huawei VRP and Comware,
// and the gateways of Check Point: each table, code, number and next hop; the
// lines of one destination are one route, read from its active lines (each an
// ECMP path).
TEST(Records, FirewallSwitchAndKeyValueTables) {
  const struct {
    const char* capture;
    std::vector<std::string> records;
  } cases[] = {
      {"admin@PA-VM> show routing route\n"
       "VIRTUAL ROUTER: default (id 1)\n"
       "destination        nexthop          metric flags      age   interface          next-AS\n"
       "10.1.0.0/16        10.0.0.2         20     A O2       3511  ethernet1/2\n"
       "10.9.0.0/16        10.0.0.9         20       S\n"
       "10.0.0.1/32        0.0.0.0          0      A H\n"
       "192.168.5.0/24     10.0.0.3         0      A B        12    ethernet1/2        65010\n"
       "2001:db8::/64      ::               0      A C              ethernet1/3\n"
       "10.2.0.0/16        10.0.0.7         30       S\n"
       "10.2.0.0/16        10.0.0.2         20     A E O2     35    ethernet1/2\n"
       "10.2.0.0/16        10.0.0.3         20     A E O2     35    ethernet1/3\n"
       "VIRTUAL ROUTER: vr-dmz (id 2)\n"
       "0.0.0.0/0          172.16.0.1       10     A S              ethernet1/4\n",
       {"10.1.0.0/16 default ospf [A O2] -/20 {10.0.0.2 ethernet1/2}",
        "10.9.0.0/16 default static [S] -/20 {10.0.0.9 -}", "10.0.0.1/32 default local [A H] -/0",
        "192.168.5.0/24 default bgp [A B] -/0 {10.0.0.3 ethernet1/2}",
        "2001:db8::/64 default connected [A C] -/0 {- ethernet1/3}",
        "10.2.0.0/16 default ospf [A E O2] -/20 {10.0.0.2 ethernet1/2} {10.0.0.3 ethernet1/3}",
        "0.0.0.0/0 vr-dmz static [A S] -/10 {172.16.0.1 ethernet1/4}"}},
      {"ns5gt-> get route\n"
       "IPv4 Dest-Routes for <trust-vr> (3 entries)\n"
       "*         8          0.0.0.0/0         ethernet3      1.1.1.254   S   20      1     Root\n"
       "*         3        10.1.1.0/24         ethernet1        0.0.0.0   C    0      0     Root\n"
       "*        12       10.50.0.0/16         ethernet1       10.1.1.2  eB   40      0     Root\n",
       {"0.0.0.0/0 trust-vr static [S] 20/1 {1.1.1.254 ethernet3}",
        "10.1.1.0/24 trust-vr connected [C] 0/0 {- ethernet1}",
        "10.50.0.0/16 trust-vr bgp [eB] 40/0 {10.1.1.2 ethernet1}"}},
      {"switch# show ip route vrf green\n"
       "10.0.0.0/24, vrf green\n"
       "\tvia  20.0.0.1[vrf red],  [1/0],  static\n"
       "10.20.0.0/16, vrf default\n"
       "\tvia  10.10.10.2,  [110/20],  ospf\n"
       "\tvia  10.10.10.3,  [110/20],  ospf\n"
       "1000::/64, vrf red\n"
       "\tvia  1/1/1[vrf green],  [0/0],  connected\n"
       "114::/124, blackhole\n",
       {"10.0.0.0/24 green static [static] 1/0 {20.0.0.1 -}",
        "10.20.0.0/16 default ospf [ospf] 110/20 {10.10.10.2 -} {10.10.10.3 -}",
        "1000::/64 red connected [connected] 0/0 {- 1/1/1}",
        "114::/124 green static [blackhole] -/-"}},
      {"Switch(config)# show ipv6 route\n"
       "Dest : ::/0                                            Type : static\n"
       "Gateway : fe80::213:c4ff:fedd:14b0%vlan10    Dist. : 40   Metric : 0\n"
       "\n"
       "Dest : ::1/128                                          Type : connected\n"
       "Gateway : lo0                                Dist. : 0    Metric : 1\n",
       {"::/0 default static [static] 40/0 {fe80::213:c4ff:fedd:14b0 vlan10}",
        "::1/128 default connected [connected] 0/1 {- lo0}"}},
      {"* X460-24t.1 # show iproute\n"
       "Ori  Destination        Gateway         Mtr  Flags         VLAN       Duration\n"
       "#s   Default Route      192.168.7.1     1    UG---S-um--f- vlan34     18d:21h:29m:5s\n"
       "*oa  10.20.0.0/16       10.0.0.2        11   UG-D---um--f- vlan2001   0d:2h:1m:7s\n"
       "#be  172.16.0.0/12      10.0.0.3        1    UG-D---um---- 0d:0h:5m:1s\n"
       " s   10.30.0.0/16       10.0.0.9        5    UG---S-um--f- vlan2001   0d:0h:5m:1s\n"
       "*oa  10.30.0.0/16       10.0.0.2        11   UG-D---um--f- vlan2001   0d:2h:1m:7s\n"
       "*oa  10.30.0.0/16       10.0.0.4        11   UG-D---um--f- vlan2002   0d:2h:1m:7s\n",
       {"0.0.0.0/0 default static [#s] -/1 {192.168.7.1 vlan34}",
        "10.20.0.0/16 default ospf [*oa] -/11 {10.0.0.2 vlan2001}",
        "172.16.0.0/12 default bgp [#be] -/1 {10.0.0.3 -}",
        "10.30.0.0/16 default ospf [*oa] -/11 {10.0.0.2 vlan2001} {10.0.0.4 vlan2002}"}},
      {"<HUAWEI> display ipv6 routing-table vpn-instance v1\n"
       "Routing Table : v1\n"
       " Destination  : 2001:DB8:9::                            PrefixLength : 48\n"
       " NextHop      : FE80::2E0:FCFF:FE12:3456                Preference   : 60\n"
       " Cost         : 0                                       Protocol     : Static\n"
       " RelayNextHop : ::                                      TunnelID     : 0x0\n"
       " Interface    : GigabitEthernet0/0/1                    Flags        : RD\n"
       "\n"
       "<Sysname> display ipv6 routing-table\n"
       "Destination: 2001:db8:4::/64                             Protocol  : OSPFv3\n"
       "NextHop    : FE80::20C:29FF:FE1B:2                       Preference: 10\n"
       "Interface  : GE1/0/1                                     Cost      : 2\n",
       {"2001:db8:9::/48 v1 static [Static] 60/0 {fe80::2e0:fcff:fe12:3456 GigabitEthernet0/0/1}",
        "2001:db8:4::/64 default ospf [OSPFv3] 10/2 {fe80::20c:29ff:fe1b:2 GE1/0/1}"}},
      {"gw-1:0> show route\n"
       "S     0.0.0.0/0           via 192.168.1.1, eth0, cost 0, age 1234\n"
       "O IA  10.1.2.0/24         via 192.168.1.2, eth1, cost 21, age 234\n",
       {"0.0.0.0/0 default static [S] -/0 {192.168.1.1 eth0}",
        "10.1.2.0/24 default ospf [O IA] -/21 {192.168.1.2 eth1}"}},
  };
  for (const auto& c : cases) EXPECT_EQ(recordsWithNumbers(c.capture), c.records) << c.capture;
}

// SR OS BGP detail: the first path's next hop, local preference, MED, AS
// path and origin.
TEST(Records, SrosBgpDetail) {
  const char* capture =
      "Original Attributes\n"
      "Network        : 2.100.0.0/30\n"
      "Nexthop        : 2.1.0.1\n"
      "Local Pref.    : 100                    Interface Name : to_RTR-01\n"
      "Atomic Aggr.   : Not Atomic             MED            : 20\n"
      "Flags          : Used  Valid  Best  IGP\n"
      "AS-Path        : 65010 65020\n"
      "\n"
      "Modified Attributes\n"
      "Network        : 2.100.0.0/30\n"
      "Nexthop        : 2.1.0.1\n";
  EXPECT_EQ(recordsInBrief(capture),
            (std::vector<std::string>{"2.100.0.0/30 bgp default 20/100/- [65010 65020] i "
                                      "{2.1.0.1 -}"}));
}

// Junos tables of hidden and private instances are named as printed.
TEST(Records, JunosPrivateInstancesNameTheirTables) {
  const char* capture =
      "inet.0: 1 destinations, 1 routes (1 active, 0 holddown, 0 hidden)\n"
      "10.1.0.0/24        *[Static/5] 2w1d 03:04:05\n"
      "                    >  to 10.9.9.1 via ge-0/0/1.0\n"
      "__juniper_private1__.inet.0: 1 destinations, 1 routes (1 active, 0 holddown, 0 hidden)\n"
      "10.0.0.1/32        *[Direct/0] 29w6d 21:35:55\n"
      "                    >  via lo0.16385\n"
      ":vxlan.inet.0: 1 destinations, 1 routes (1 active, 0 holddown, 0 hidden)\n"
      "10.2.0.0/24        *[Direct/0] 29w6d 21:35:55\n"
      "                    >  via lo0.0\n";
  EXPECT_EQ(
      eachRecord(capture, [](const RouteRecord& record) { return std::string(record.table); }),
      (std::vector<std::string>{"default", "__juniper_private1__", ":vxlan"}));
}

// Arista EVPN routes go via their VTEPs.
TEST(Records, AristaEvpnRoutesGoViaTheirVteps) {
  const char* capture =
      "VRF: tenant-a\n"
      " B E      10.1.0.0/24 [200/0]\n"
      "           via VTEP 10.0.0.22 VNI 1000 router-mac c4:07:78:0a:9f:31\n"
      "           via VTEP 10.0.0.23 VNI 1000 router-mac c4:07:78:0a:77:7d\n";
  EXPECT_EQ(recordsInBrief(capture),
            (std::vector<std::string>{
                "10.1.0.0/24 bgp tenant-a 0/-/- [] - {10.0.0.22 -} {10.0.0.23 -}"}));
}

// MikroTik RouterOS: the active row of a prefix (every active "+" row, ECMP),
// its flags as the code, the route type as protocol, the columns its title
// line names, a gateway's address, interface and VRF; the detail form's
// fields on the lines below its row; the table a print command's filter
// names.
TEST(Records, MikrotikRowsAndDetails) {
  const char* capture =
      "[admin@r1] /ip/route> print where routing-table=custB\n"
      "Columns: DST-ADDRESS, GATEWAY, DISTANCE\n"
      "#     DST-ADDRESS     GATEWAY                  DISTANCE\n"
      "  D o 203.0.113.1/32  111.13.0.2%sfp-sfpplus1       110\n"
      "2  As 203.0.113.1/32  111.13.0.2                      1\n"
      "0  AS+ 192.168.2.0/24 10.155.125.1                    1\n"
      "1  AS+ 192.168.2.0/24 172.16.1.2%ether2@custB         1\n"
      "[admin@r1] /routing/route/print detail\n"
      " Ay   afi=ip4 contribution=best-candidate dst-address=111.12.0.0/24 routing-table=vrfTest1\n"
      "       gateway=vrfTest2@vrfTest2 immediate-gw=sfp-sfpplus2\n"
      "       distance=200 scope=40 target-scope=10\n";
  EXPECT_EQ(eachRecord(capture,
                       [](const RouteRecord& record) {
                         std::string text =
                             std::string(record.prefix) + " " + std::string(record.table) + " " +
                             std::string(record.protocol) + " [" + std::string(record.code) + "] " +
                             (record.distance ? std::to_string(*record.distance) : "-");
                         for (const NextHop& hop : record.nextHops) {
                           text += " {" + hop.address + " " + hop.interface + "}";
                         }
                         return text;
                       }),
            (std::vector<std::string>{
                "203.0.113.1/32 custB static [As] 1 {111.13.0.2 }",
                "192.168.2.0/24 custB static [AS+] 1 {10.155.125.1 } {172.16.1.2 ether2}",
                "111.12.0.0/24 vrfTest1 bgp [Ay] 200 { vrfTest2}",
            }));
}

// Of two details of one prefix, the record is the first's.
TEST(Records, ADetailIsReadUpToTheNextDetail) {
  const char* capture =
      "vyos@vyos:~$ show ip route 203.0.113.1\n"
      "  Routing entry for 203.0.113.1/32\n"
      "    Known via \"kernel\", distance 0, metric 10, best\n"
      "    * 192.0.2.1, via eth0\n"
      "  Routing entry for 203.0.113.1/32\n"
      "    Known via \"static\", distance 1, metric 20\n"
      "    * 198.51.100.1, via eth2\n";
  EXPECT_EQ(eachRecord(capture,
                       [](const RouteRecord& record) {
                         return std::string(record.prefix) + " " + std::string(record.code) + " " +
                                std::to_string(*record.metric) + " " +
                                std::to_string(record.nextHops.size());
                       }),
            (std::vector<std::string>{"203.0.113.1/32 kernel 10 1"}));
}
