/*
 * These tests cover the device settings for reachability and quitting, the version string, and
 * above all the opening of web addresses in an external program. For the latter, the fixture swaps
 * in a helper program that writes down its arguments, so a test can see what was really passed on.
 * Addresses that do not qualify must be refused before any program starts. Device state is static,
 * so tests put back what they change.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "helpers/LogCapture.h"
#include "helpers/TempDir.h"

namespace {
using engine::Device;
using engine::NetworkReachability;

TEST(Device, ReachabilityIsASetting) {
    if (std::getenv("HEXPOP_OFFLINE")) GTEST_SKIP() << "HEXPOP_OFFLINE is set for this run";
    EXPECT_EQ(Device::Reachability(), NetworkReachability::ViaLocalArea);
    Device::SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Device::Reachability(), NetworkReachability::NotReachable);
    Device::SetReachability(NetworkReachability::ViaLocalArea);
}

TEST(Device, QuitIsARequestThatCanBeCleared) {
    Device::ClearQuitRequest();
    EXPECT_FALSE(Device::QuitRequested());
    // Asks from another thread, and the join makes sure the request has been made before it is
    // read.
    std::thread([] { Device::Quit(); }).join();
    EXPECT_TRUE(Device::QuitRequested());
    Device::ClearQuitRequest();
    EXPECT_FALSE(Device::QuitRequested());
}

TEST(Device, AppVersionIsTheBuildVersion) { EXPECT_EQ(Device::AppVersion(), HEXPOP_VERSION); }

// OpenURL runs a recorder instead of the desktop opener; the recorder writes the
// arguments it was started with.
class OpenURLTest : public ::testing::Test {
protected:
    void SetUp() override {
        record = dir / "args.txt";
        ::setenv("HEXPOP_RECORD_FILE", record.c_str(), 1);
        // The opener finds out where to write through the environment variable set above, so no
        // extra argument disturbs what is being measured.
        Device::SetURLOpener(std::string(HEXPOP_BIN_DIR) + "/args_recorder_main");
    }
    void TearDown() override {
        Device::SetURLOpener("");
        ::unsetenv("HEXPOP_RECORD_FILE");
    }

    // The opener runs on its own; give it a few seconds to leave its record.
    std::vector<std::string> WaitForRecord() const {
        // Polls for at most 500 * 10 ms, about 5 seconds. If no record turns up, the result is an
        // empty list and the caller's size check fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> lines;
        std::ifstream in(record);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    test::TempDir dir;
    std::filesystem::path record;
};

TEST_F(OpenURLTest, AddressReachesTheOpenerAsOneUntouchedArgument) {
    // Shell syntax stays literal: nothing may interpret it.
    const std::string url = "https://example.com/a?x=1&y=$(touch%20pwned);z=`id`|cat>f";
    ASSERT_TRUE(Device::OpenURL(url));
    auto lines = WaitForRecord();
    // The record holds the number of arguments and then the arguments, so one intact address makes
    // two lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], url);
    // Had a shell read the address, its "cat>f" would have created this file in the working
    // directory.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "f"));
}

TEST_F(OpenURLTest, AcceptsPlainWebAddresses) {
    for (const char* url : {"http://example.com", "HTTPS://Example.com/path#top", "https://host:8080/?q=1"}) {
        SCOPED_TRACE(url);
        // Removes the previous address's record; otherwise WaitForRecord would return at once with
        // the old lines.
        std::filesystem::remove(record);
        ASSERT_TRUE(Device::OpenURL(url));
        auto lines = WaitForRecord();
        ASSERT_EQ(lines.size(), 2u);
        // The address is handed over exactly as given, so the upper-case scheme is accepted but
        // not rewritten.
        EXPECT_EQ(lines[1], url);
    }
}

TEST_F(OpenURLTest, RejectsAnythingButAnAbsoluteWebAddress) {
    test::LogCapture quiet;
    // The address with an embedded zero byte needs its explicit length of 25 (20 + 1 + 4), since a
    // plain literal would end at the zero and become valid. The last entry is well formed and
    // fails only on its length of 3020.
    const std::string cases[] = {
        "",
        "example.com",
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.com",
        "http://",
        "https:///path-without-host",
        "http://?q",
        "--help",
        "https://exa mple.com",
        "https://example.com/\nsecond line",
        std::string("https://example.com/\0tail", 25),
        "https://example.com/caf\xc3\xa9",
        "https://example.com/" + std::string(3000, 'a'),
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(Device::OpenURL(url));
    }
    // A false result is not enough: no opener may have been started for any of the cases.
    EXPECT_FALSE(std::filesystem::exists(record));
}

TEST_F(OpenURLTest, OpenerThatCannotStartIsAFailure) {
    test::LogCapture quiet;
    Device::SetURLOpener("/nonexistent/opener");
    EXPECT_FALSE(Device::OpenURL("https://example.com"));
    Device::SetURLOpener("hexpop-no-such-opener");
    EXPECT_FALSE(Device::OpenURL("https://example.com"));

    // Found and executable, but the exec itself fails (no program format it knows).
    auto notAProgram = dir / "not-a-program";
    // The temporary stream closes at the end of this statement, so the text is on disk and the
    // file is no longer open for writing when it is run.
    std::ofstream(notAProgram) << "plain text";
    std::filesystem::permissions(notAProgram, std::filesystem::perms::owner_all);
    Device::SetURLOpener(notAProgram.string());
    // Creating a child process is not yet success; a failure of the exec inside it has to find its
    // way back to this result.
    EXPECT_FALSE(Device::OpenURL("https://example.com"));
}

}  // namespace
