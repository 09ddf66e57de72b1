#include <gtest/gtest.h>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"

namespace {

test::ProcessResult RunInWindow(const std::string& xvfb, const std::vector<std::string>& gameArgs) {
    std::vector<std::string> args = {"-a", "-s", "-screen 0 1280x1024x24", std::string(HEXPOP_BIN_DIR) + "/hexpop"};
    args.insert(args.end(), gameArgs.begin(), gameArgs.end());
    return test::RunExecutable(xvfb, args, {"ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy"});
}

// The window opens the next time where and as large as the player left it.
TEST(WindowComfort, TheWindowReopensWithTheSizeItWasLeftAt) {
    std::string xvfb = test::FindOnPath("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::string data = dir.Path().string();
    auto first = RunInWindow(xvfb, {"--level", "1", "--window", "450x800", "--frames", "10", "--data-dir", data});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("Window 450x800"), std::string::npos) << first.err;

    auto second = RunInWindow(xvfb, {"--level", "1", "--frames", "10", "--data-dir", data});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.err.find("Window 450x800 where the player left it"), std::string::npos) << second.err;
}

}  // namespace
