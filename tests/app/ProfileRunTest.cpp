// The game binary and its profile: one copy per data folder, exit codes, numbers at the
// ends of their range, and the one-time conversion of older profiles.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/SqlitePrefsStore.h"
#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/InstallWithoutLevel.h"
#include "tests/helpers/TempDir.h"

namespace {

constexpr int kProfileExit = 3;

// The store file of a data folder, read or written while no game runs on it.
struct Profile {
    std::filesystem::path folder;

    std::unique_ptr<engine::SqlitePrefsStore> Open() const {
        return engine::SqlitePrefsStore::Open(folder / "prefs.sqlite");
    }
    std::optional<int32_t> Int(const std::string& key) const {
        int32_t value = 0;
        auto store = Open();
        if (!store || !store->GetInt(key, value)) return std::nullopt;
        return value;
    }
    std::optional<std::string> Text(const std::string& key) const {
        std::string value;
        auto store = Open();
        if (!store || !store->GetString(key, value)) return std::nullopt;
        return value;
    }
};

std::vector<std::string> GameArgs(const std::filesystem::path& folder, std::vector<std::string> extra) {
    std::vector<std::string> args{"--headless", "--seed", "3", "--data-dir", folder.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Level 1 played to its end by the bot: a win with this seed.
test::ProcessResult WinLevelOne(const std::filesystem::path& folder) {
    return test::RunProgram("hexpop", GameArgs(folder, {"--level", "1", "--autoplay"}));
}

int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(ProfileRun, ASecondCopyOnTheSameFolderIsRefusedAndTheFirstLosesNothing) {
    test::TempDir dir;
    Profile profile{dir.Path()};
    // The first copy wins level 1 and then keeps running for a while.
    test::StartedProcess first =
        test::StartProgram("hexpop", GameArgs(dir.Path(), {"--level", "1", "--autoplay", "--frames", "30000"}));
    ASSERT_GT(first.pid, 0);
    // The store exists only once the first copy holds the folder.
    for (int i = 0; i < 500 && !std::filesystem::exists(dir / "prefs.sqlite"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(std::filesystem::exists(dir / "prefs.sqlite"));

    auto second = test::RunProgram("hexpop", GameArgs(dir.Path(), {"--level", "2", "--autoplay"}));
    auto firstResult = test::Wait(first);

    EXPECT_EQ(second.exitCode, kProfileExit);
    EXPECT_EQ(CountLines(second.err), 1) << second.err;
    EXPECT_NE(second.err.find("in use by another copy"), std::string::npos) << second.err;
    EXPECT_TRUE(second.out.empty());

    ASSERT_EQ(firstResult.exitCode, 0) << firstResult.err;
    EXPECT_EQ(profile.Int("level"), 1);  // the second copy's --level 2 never reached the store
    EXPECT_EQ(profile.Int("BestLevelFinish"), 1);
    EXPECT_EQ(profile.Int("current_coin"), 2);
    EXPECT_TRUE(profile.Int("RemainBubbles_1").has_value());
    EXPECT_FALSE(profile.Int("RemainBubbles_2").has_value());
}

TEST(ProfileRun, RunsThatCannotPlayOrSaveExitThreeAndSayWhy) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path(const test::TempDir&)> prepare;  // gives the data folder
        std::vector<std::string> args;
        int exitCode;
        const char* says;  // on stderr
    };
    const std::vector<Case> cases = {
        {"a level won on a usable folder", [](const auto& d) { return d.Path(); }, {"--level", "1", "--autoplay"}, 0, ""},
        {"a data folder that is a file",
         [](const auto& d) {
             std::ofstream(d / "file") << "keep";
             return d / "file";
         },
         {"--level", "1", "--autoplay"}, kProfileExit, "progress could not be saved"},
        {"a data folder under a file",
         [](const auto& d) {
             std::ofstream(d / "file") << "keep";
             return d / "file" / "data";
         },
         {"--level", "1", "--autoplay"}, kProfileExit, "progress could not be saved"},
        {"a stored level past the last level file",
         [](const auto& d) {
             engine::SqlitePrefsStore::Open(d / "prefs.sqlite")->SetInt("level", 3299);
             return d.Path();
         },
         {"--autoplay"}, kProfileExit, "the level could not be played"},
        {"a stored level below the first",
         [](const auto& d) {
             engine::SqlitePrefsStore::Open(d / "prefs.sqlite")->SetInt("level", -4);
             return d.Path();
         },
         {"--autoplay"}, kProfileExit, "the level could not be played"},
    };
    // Every level of the map ships: the stored level's file is missing from this copy only.
    const test::InstallWithoutLevel install(3299);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        auto folder = c.prepare(dir);
        auto r = test::RunExecutable(install.Program(), GameArgs(folder, c.args));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

TEST(ProfileRun, NumbersAtTheEndsOfTheirRangeNeitherWrapNorChange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int32_t>> ints;
        std::vector<std::pair<std::string, std::string>> texts;
        // What the profile holds after a won level 1.
        std::vector<std::pair<std::string, int32_t>> expected;
    };
    const std::vector<Case> cases = {
        {"the largest coin balance stays the largest", {{"current_coin", kMax}}, {}, {{"current_coin", kMax}}},
        {"the smallest coin balance still gains", {{"current_coin", kMin}}, {}, {{"current_coin", kMin + 2}}},
        {"a record and a best level past any level are kept",
         {{"BestLevelFinish", kMax}, {"RemainBubbles_1", kMax}},
         {},
         {{"BestLevelFinish", kMax}, {"RemainBubbles_1", kMax}, {"current_coin", 2}}},
        {"a lives count past the maximum is read as full and kept", {{"current_live", kMax}}, {}, {{"current_live", kMax}}},
        {"a refill stamp at the end of time adds no life",
         {{"current_live", 2}},
         {{"time_stamp", "9223372036854775807"}},
         {{"current_live", 2}}},
        {"a refill stamp at the start of time fills every life",
         {{"current_live", 2}},
         {{"time_stamp", "-9223372036854775808"}},
         {{"current_live", 5}}},
        {"an endless unlimited period keeps running",
         {{"unlimit_live", 1}},
         {{"time_stamp", "9223372036854775807"}, {"time_unlimit_live", "9223372036854775807"}},
         {{"unlimit_live", 1}}},
        {"an unlimited period from the start of time ends",
         {{"unlimit_live", 1}},
         {{"time_stamp", "-9223372036854775808"}, {"time_unlimit_live", "-9223372036854775808"}},
         {{"unlimit_live", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        Profile profile{dir.Path()};
        {
            auto store = profile.Open();
            for (const auto& [key, value] : c.ints) store->SetInt(key, value);
            for (const auto& [key, value] : c.texts) store->SetString(key, value);
        }
        auto r = WinLevelOne(dir.Path());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        for (const auto& [key, value] : c.expected) EXPECT_EQ(profile.Int(key), value) << key;
    }
}

TEST(ProfileRun, AProfileWrittenByTheGameKeepsItsRecordsThroughTheConversion) {
    test::TempDir dir;
    Profile profile{dir.Path()};
    ASSERT_EQ(WinLevelOne(dir.Path()).exitCode, 0);
    EXPECT_EQ(profile.Int("converted_old_data"), 1);  // marked when the profile was made
    const auto record = profile.Int("RemainBubbles_1");
    ASSERT_TRUE(record.has_value());
    ASSERT_GT(*record, 0);

    // Profiles made before the mark existed lack it; their records are already current.
    profile.Open()->DeleteKey("converted_old_data");
    auto r = test::RunProgram("hexpop", GameArgs(dir.Path(), {"--frames", "5"}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(profile.Int("RemainBubbles_1"), record);
    EXPECT_EQ(profile.Int("converted_old_data"), 1);
}

TEST(ProfileRun, AnOlderProfileIsConvertedOnce) {
    test::TempDir dir;
    Profile profile{dir.Path()};
    {
        auto store = profile.Open();
        store->SetInt("BestLevelFinish", 2);
        store->SetInt("NumberStar_1", 3);
        store->SetInt("NumberStar_2", 1);
    }
    ASSERT_EQ(test::RunProgram("hexpop", GameArgs(dir.Path(), {"--frames", "5"})).exitCode, 0);
    EXPECT_EQ(profile.Int("RemainBubbles_1"), 6);
    EXPECT_EQ(profile.Int("RemainBubbles_2"), 1);
    EXPECT_FALSE(profile.Int("NumberStar_1").has_value());
    EXPECT_EQ(profile.Int("converted_old_data"), 1);

    profile.Open()->SetInt("NumberStar_1", 1);  // as if it were still there
    ASSERT_EQ(test::RunProgram("hexpop", GameArgs(dir.Path(), {"--frames", "5"})).exitCode, 0);
    EXPECT_EQ(profile.Int("RemainBubbles_1"), 6);
    EXPECT_EQ(profile.Int("NumberStar_1"), 1);
}

}  // namespace
