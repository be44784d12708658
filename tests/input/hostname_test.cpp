// The host name comes from a prompt among the first five lines.
#include "input/hostname.h"

#include <gtest/gtest.h>

TEST(Hostname, FromThePromptOfTheFirstFiveLines) {
  const std::pair<std::string, std::string> cases[] = {
      {"\n\n\n\nR5#show ip route\n", "R5"},
      {"\n\n\n\n\nR6#show ip route\n", "not found "},
      {"\n\n\n\nadmin@edge-02> show route\n", "edge-02"},
      // A coloured prompt gives its host once rendered as a terminal shows it.
      {"\x1b[01;32mR7\x1b[0m#show ip route\n", "R7"},
      {"\x1b[01;32madmin\x1b[0m@\x1b[01;34medge-03\x1b[0m> show route\n", "edge-03"},
      // One that gives a host as it stands keeps it.
      {"\x1b[1mR8#show ip route\n", "1mR8"},
      // Other vendors' prompts, where none of the two above stands.
      {"<HUAWEI>display ip routing-table\n", "HUAWEI"},
      {"[~CE1-GigabitEthernet0/0/1]display ip routing-table\n", "CE1"},
      {"A:pe-1# show router route-table\n", "pe-1"},
      {"[/]\nA:admin@pe-2# show router route-table\n", "pe-2"},
      {"[admin@MikroTik] > /ip route print\n", "MikroTik"},
      {"user@srv-1:~$ ip route\n", "srv-1"},
      {"FGT-1 (root) # get router info routing-table all\n", "FGT-1"},
      {"gw-1:0> show route\n", "gw-1"},
      {"[Expert@gw-2:0]# clish -c \"show route\"\n", "gw-2"},
      {"ns5gt(M)-> get route\n", "ns5gt"},
      {"* X460-24t.12 # show iproute\n", "X460-24t"},
      {"Total # of routes: 4\n", "not found "},
      // The two prompts above come first, in any of the first lines.
      {"<HUAWEI>display ip routing-table\nR9#show ip route\n", "R9"},
  };
  for (const auto& [capture, host] : cases) {
    InputLines lines;
    lines.assign(capture);
    std::string found;
    EXPECT_EQ(blGetHostname(lines, &found), host != kHostNotFound) << capture;
    EXPECT_EQ(found, host) << capture;
  }
}
