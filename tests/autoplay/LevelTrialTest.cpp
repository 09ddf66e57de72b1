// Shipped levels can be won: the bot plays every hand-made level and a sample of the
// generated ones (every kind and mode, spread over the map) over several seeds and must
// win every run within the level's moves. The whole map is checked by levelverify;
// tuning a level: build/release/bin/levelcheck --levels N --seeds 10.
#include "autoplay/LevelTrial.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define HEXPOP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEXPOP_SANITIZED 1
#endif
#endif
#ifdef HEXPOP_SANITIZED
constexpr int kSeeds = 1;          // the sanitizers make each run many times slower
constexpr size_t kSampleStep = 4;  // and play every fourth sampled level only
#else
constexpr int kSeeds = 3;
constexpr size_t kSampleStep = 1;
#endif
constexpr int kLastHandMade = 68;

struct QuietLog {
    QuietLog() { engine::Log::SetSink([](engine::LogLevel, std::string_view) {}); }
    ~QuietLog() { engine::Log::SetSink(nullptr); }
};

// Generated levels that together show every kind, item and mode of the verification
// table, plus the peak of a chapter in each stretch of the map.
std::vector<int> GeneratedSample() {
    std::ifstream table(std::string(HEXPOP_SOURCE_RESOURCES) + "/LevelsInfo/verification.tsv");
    std::set<std::string> seen;
    std::vector<int> sample;
    std::string line;
    std::getline(table, line);  // header
    int nextStretch = 500;
    while (std::getline(table, line)) {
        std::stringstream fields(line);
        std::string level, mode, kinds;
        std::getline(fields, level, '\t');
        std::getline(fields, mode, '\t');
        std::getline(fields, kinds, '\t');
        const int number = std::stoi(level);
        if (number <= kLastHandMade) continue;
        bool fresh = seen.insert("mode:" + mode).second;
        std::stringstream names(kinds);
        for (std::string name; std::getline(names, name, ',');) fresh = seen.insert(name).second || fresh;
        const bool stretchPeak = number >= nextStretch && number % 100 == 0;
        if (stretchPeak) nextStretch += 500;
        if (fresh || stretchPeak) sample.push_back(number);
    }
    std::vector<int> kept;
    for (size_t i = 0; i < sample.size(); i += kSampleStep) kept.push_back(sample[i]);
    return kept;
}

// The levels played, read once when the tests are listed: one test per level, so the
// levels run side by side.
std::vector<int> ShippedLevels() {
    engine::Resources::SetRoot(HEXPOP_SOURCE_RESOURCES);
    hexpop::ResetAllStaticState();
    const bool read = hexpop::MapLoader::LoadMap();
    std::vector<int> levels;
    if (read) {
        for (int level : hexpop::MapLoader::levelNums) {
            if (level <= kLastHandMade) levels.push_back(level);
        }
        for (int level : GeneratedSample()) levels.push_back(level);
    }
    hexpop::ResetAllStaticState();
    if (levels.empty()) levels.push_back(0);  // the test then says why
    return levels;
}

class ShippedLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevelTest, TheBotWinsItWithinItsMovesOnEverySeed) {
    foundationtest::FreshGame fresh;
    QuietLog quiet;
    ASSERT_GT(GetParam(), 0) << "the level index could not be read";
    const autoplay::LevelSummary summary = autoplay::LevelTrial::PlaySeeds(GetParam(), 1, kSeeds);
    EXPECT_EQ(summary.wins, summary.runs) << autoplay::LevelTrial::Format(summary);
    EXPECT_TRUE(summary.errors.empty()) << autoplay::LevelTrial::Format(summary);
}

INSTANTIATE_TEST_SUITE_P(LevelIndex, ShippedLevelTest, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "level_" + std::to_string(info.param); });

TEST(LevelTrialTest, ALevelWithoutAFileIsReportedNotPlayed) {
    foundationtest::FreshGame fresh;
    QuietLog quiet;
    const autoplay::TrialResult run = autoplay::LevelTrial::Play(99999, 1);
    EXPECT_FALSE(run.played);
    EXPECT_FALSE(run.won);
    EXPECT_FALSE(run.error.empty());
}

TEST(LevelTrialTest, TheSameSeedPlaysTheSameGame) {
    foundationtest::FreshGame fresh;
    QuietLog quiet;
    const autoplay::TrialResult first = autoplay::LevelTrial::Play(11, 7);
    const autoplay::TrialResult again = autoplay::LevelTrial::Play(11, 7);
    EXPECT_TRUE(first.played);
    EXPECT_EQ(first.turns, again.turns);
    EXPECT_EQ(first.movesLeft, again.movesLeft);
    EXPECT_EQ(first.frames, again.frames);
}

}  // namespace
