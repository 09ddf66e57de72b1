// Every shipped level can be won: the bot plays each level of the level index over
// several seeds and must win every run within the level's moves. Tuning a level:
// build/release/bin/levelcheck --levels N --seeds 10.
#include "autoplay/LevelTrial.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSeeds = 1;  // the sanitizers make each run many times slower
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSeeds = 1;
#else
constexpr int kSeeds = 3;
#endif
#else
constexpr int kSeeds = 3;
#endif

struct QuietLog {
    QuietLog() { engine::Log::SetSink([](engine::LogLevel, std::string_view) {}); }
    ~QuietLog() { engine::Log::SetSink(nullptr); }
};

// The levels of the shipped level index, read once when the tests are listed: one test
// per level, so the levels run side by side.
std::vector<int> ShippedLevels() {
    engine::Resources::SetRoot(HEXPOP_SOURCE_RESOURCES);
    hexpop::ResetAllStaticState();
    const bool read = hexpop::MapLoader::LoadMap();
    std::vector<int> levels = read ? hexpop::MapLoader::levelNums : std::vector<int>{};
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
