// Every shipped level can be won: the bot plays each level of the level index over
// several seeds and must win every run within the level's moves.
#include "autoplay/LevelTrial.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/MapLoader.h"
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

TEST(LevelTrialTest, TheBotWinsEveryShippedLevelWithinItsMovesOnEverySeed) {
    foundationtest::FreshGame fresh;
    QuietLog quiet;
    ASSERT_TRUE(hexpop::MapLoader::LoadMap());
    const std::vector<int> levels = hexpop::MapLoader::levelNums;
    ASSERT_FALSE(levels.empty());
    for (int level : levels) {
        const autoplay::LevelSummary summary = autoplay::LevelTrial::PlaySeeds(level, 1, kSeeds);
        EXPECT_EQ(summary.wins, summary.runs) << autoplay::LevelTrial::Format(summary);
        EXPECT_TRUE(summary.errors.empty()) << autoplay::LevelTrial::Format(summary);
    }
}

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
