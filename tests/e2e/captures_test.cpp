// Every real capture beside the project (when the folder is there) is read,
// judged and counted without a crash, alone and paired with an example.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/run_tavik.h"

TEST(RealCaptures, AreJudgedWithoutACrash) {
  const std::filesystem::path root = TAVIK_CAPTURES_DIR;
  if (!std::filesystem::is_directory(root)) GTEST_SKIP() << "no real captures at " << root;
  const std::string example = std::string(TAVIK_EXAMPLES_DIR) + "/ios_show_ip_route.txt";
  int counted = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::filesystem::path& path = entry.path();
    if (!entry.is_regular_file() || path.extension() != ".txt") continue;
    for (const auto& args : {std::vector<std::string>{path.string(), "--rc"},
                             std::vector<std::string>{example, path.string(), "--rc"}}) {
      RunResult r = runTavik(args, root.string());
      ASSERT_TRUE(r.status == 0 || r.status == 1) << path;
      EXPECT_EQ(r.err, "") << path;
      if (r.status == 0) {
        EXPECT_EQ(r.out.rfind("\nTotal route count:\n", 0), 0u) << path;
        ++counted;
      }
    }
  }
  EXPECT_GT(counted, 0);
}
