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
  };
  for (const auto& [capture, host] : cases) {
    InputLines lines;
    lines.assign(capture);
    std::string found;
    EXPECT_EQ(blGetHostname(lines, &found), host != kHostNotFound) << capture;
    EXPECT_EQ(found, host) << capture;
  }
}
