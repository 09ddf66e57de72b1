#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/InstallWithoutLevel.h"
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

namespace {

TEST(HexpopCommand, HeadlessAutoplayPlaysALevelToItsEndAndReportsIt) {
    test::TempDir dir;
    auto r = test::RunProgram("hexpop", {"--headless", "--level", "3", "--autoplay", "--report", "json", "--seed",
                                         "11", "--data-dir", dir.Path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto last = r.out.rfind("{\"type\":\"final\"");
    ASSERT_NE(last, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"type\":\"turn\""), std::string::npos);
    EXPECT_NE(r.out.find("\"seed\":11", last), std::string::npos);
}

TEST(HexpopCommand, SameSeedSameGame) {
    test::TempDir a, b;
    auto first = test::RunProgram("hexpop", {"--headless", "--level", "2", "--autoplay", "--report", "json", "--seed",
                                             "3", "--data-dir", a.Path().string()});
    auto second = test::RunProgram("hexpop", {"--headless", "--level", "2", "--autoplay", "--report", "json", "--seed",
                                              "3", "--data-dir", b.Path().string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
}

TEST(HexpopCommand, LevelWithoutAFileAndUnknownSceneAreRefused) {
    const test::InstallWithoutLevel install(3299);
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--headless", "--level", "3299"}, {"--headless", "--scene", "Nowhere"}}) {
        test::TempDir dir;
        args.push_back("--data-dir");
        args.push_back(dir.Path().string());
        auto r = test::RunExecutable(install.Program(), args);
        EXPECT_EQ(r.exitCode, 2) << args[2];
        EXPECT_NE(r.err.find("hexpop: "), std::string::npos) << r.err;
    }
}

TEST(HexpopCommand, ShowcaseRendersOffscreenToAScreenshot) {
    test::TempDir dir;
    auto shot = dir / "shot.png";
    auto r = test::RunProgram("hexpop", {"--scene", "showcase", "--offscreen", "--frames", "30", "--screenshot",
                                         shot.string(), "--data-dir", dir.Path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace
