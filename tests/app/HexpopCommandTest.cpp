#include <gtest/gtest.h>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"

using test::RunProgram;

namespace {

TEST(HexpopCommand, HeadlessRunOfAFewFramesExitsCleanly) {
    test::TempDir dir;
    auto r = RunProgram("hexpop", {"--headless", "--frames", "5", "--seed", "7", "--data-dir", dir.Path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("[info] "), std::string::npos);  // logs carry a level prefix on stderr
}

TEST(HexpopCommand, WrongValuesPrintWhatIsWrongAndExitTwo) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--level", "0"},
                                          {"--frames", "-3"},
                                          {"--bogus"},
                                          {"--report", "xml"}}) {
        auto r = RunProgram("hexpop", args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("hexpop: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());  // stdout is for machines
    }
}

TEST(HexpopCommand, HelpGoesToStdoutWithStatusZero) {
    auto r = RunProgram("hexpop", {"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("--headless"), std::string::npos);
}

}  // namespace
