#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"

namespace {

// The starter levels with buddies to free, played by the bot from the command line:
// freeing and flying every buddy to the goal logs no error.
class BuddyLevelPlay : public ::testing::TestWithParam<int> {};

TEST_P(BuddyLevelPlay, LogsNoError) {
    test::TempDir dir;
    const std::string level = std::to_string(GetParam());
    auto r = test::RunProgram("hexpop", {"--headless", "--level", level, "--autoplay", "--seed", "5", "--data-dir",
                                         dir.Path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const std::string* stream : {&r.out, &r.err}) {
        std::istringstream in(*stream);
        for (std::string line; std::getline(in, line);) {
            EXPECT_NE(line.rfind("[error]", 0), 0u) << "level " << level << ": " << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StarterLevels, BuddyLevelPlay, ::testing::Values(1, 3, 5, 7, 9));

}  // namespace
