// The shipped HelpGhostBuddied levels: the bot brings the target to the top within the
// level's moves, and the worker thread's search leaves the game exactly repeatable.
#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/TurnReport.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "tests/scenes/ShippedLevelPlay.h"

namespace {

using autoplay::TurnReport;

// Both ends are inclusive, and both the bot games and the index check below run over this range.
constexpr int kFirstLevel = 61;
constexpr int kLastLevel = 68;

// The parameter is a pair: the level, then the seed.
class BotFliesTheTarget : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(BotFliesTheTarget, ToTheTopWithinTheLevelsMoves) {
    const auto [level, seed] = GetParam();
    const auto lines = scenetest::PlayShippedLevel(level, static_cast<uint32_t>(seed));
    ASSERT_FALSE(lines.empty());
    // Only the final line matters here. Running out of moves would show as a game not won.
    auto final = TurnReport::ParseFinal(lines.back());
    ASSERT_TRUE(final) << lines.back();
    EXPECT_TRUE(final->won) << lines.back();
    EXPECT_EQ(final->level, level);
}

// Range leaves out its end, hence the + 1. Eight levels with two seeds each make 16 games.
INSTANTIATE_TEST_SUITE_P(Levels, BotFliesTheTarget,
                         ::testing::Combine(::testing::Range(kFirstLevel, kLastLevel + 1), ::testing::Values(1, 2)));

TEST(FlyingTargetLevelsTest, TheSameSeedFliesTheSameGame) {
    const auto first = scenetest::PlayShippedLevel(67, 2);
    const auto second = scenetest::PlayShippedLevel(67, 2);
    // Without this, two runs that reported nothing would pass as equal.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(FlyingTargetLevelsTest, TheLevelIndexListsThemAsTargetLevels) {
    ASSERT_TRUE(hexpop::MapLoader::LoadMap());
    const auto& nums = hexpop::MapLoader::levelNums;
    const auto& objectives = hexpop::MapLoader::gameObjectives;
    // The two lists run in parallel: an entry's position in one is its position in the other, so
    // their sizes must match before one is indexed by the other.
    ASSERT_EQ(nums.size(), objectives.size());
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        std::string error;
        // GetMap also sets the game mode as it reads the level, so it has to run before the mode
        // is checked.
        ASSERT_TRUE(hexpop::MapLoader::GetMap(level, &error)) << error;
        EXPECT_EQ(hexpop::GameManager::eMode, hexpop::ModeGame::HelpGhostBuddied) << "level " << level;
        const auto at = std::find(nums.begin(), nums.end(), level);
        ASSERT_NE(at, nums.end()) << "level " << level;
        // The index names the file's mode: 2 is the flying target.
        EXPECT_EQ(objectives[static_cast<std::size_t>(at - nums.begin())], 2) << "level " << level;
    }
    // The loader's lists are static, so they are cleared for the tests that follow.
    hexpop::MapLoader::Reset();
}

}  // namespace
