/*
 * Has the bot play levels to the end and reads the turn report back, one line per turn and a final
 * line with the result. The turn lines must agree with each other and with the final line, and the
 * same level and seed must give the same text twice. The last test feeds the scene a broken level
 * instead; it enables the report before loading, so that the load error is caught in it.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/Bot.h"
#include "autoplay/TurnReport.h"
#include "engine/core/Random.h"
#include "tests/scenes/SceneTestSupport.h"
#include "tests/scenes/ShippedLevelPlay.h"
#include "ui/UIInGameController.h"

namespace {

using autoplay::TurnReport;
using scenetest::MainGameScene;

using scenetest::PlayShippedLevel;

class BotPlaysStarterLevel : public ::testing::TestWithParam<int> {};

TEST_P(BotPlaysStarterLevel, ToAWinWithAConsistentReport) {
    const int level = GetParam();
    const auto lines = PlayShippedLevel(level, 1);
    // One turn and the final line are the least a won game can report.
    ASSERT_GE(lines.size(), 2u);
    auto final = TurnReport::ParseFinal(lines.back());
    ASSERT_TRUE(final) << lines.back();
    EXPECT_TRUE(final->won) << lines.back();
    EXPECT_EQ(final->level, level);
    EXPECT_EQ(final->seed, 1u);
    EXPECT_EQ(final->turns, static_cast<int>(lines.size()) - 1);
    EXPECT_GE(final->stars, 1);
    // -1 means no turn has been read yet: the first turn only sets the starting count and is not
    // compared.
    int previousMoves = -1;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        auto turn = TurnReport::ParseTurn(lines[i]);
        ASSERT_TRUE(turn) << lines[i];
        EXPECT_EQ(turn->turn, static_cast<int>(i) + 1);
        EXPECT_TRUE(turn->landed) << lines[i];
        EXPECT_NE(turn->color, hexpop::BubbleColor::None);
        // Every shot costs one move (plain levels have nothing that gives moves back); a
        // booster costs none.
        if (previousMoves >= 0) {
            // With 20 moves left before it, a shot must report 19 and a booster 20.
            EXPECT_EQ(turn->movesLeft, previousMoves - (turn->booster ? 0 : 1)) << lines[i];
        }
        previousMoves = turn->movesLeft;
        // A burst holds at least three bubbles.
        EXPECT_TRUE(turn->burst == 0 || turn->burst >= 3) << lines[i];
    }
    EXPECT_EQ(final->movesLeft, previousMoves);
}

// Range leaves out its end, so this plays levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Levels, BotPlaysStarterLevel, ::testing::Range(1, 11));

TEST(AutoplayTest, TheSameSeedPlaysTheSameGame) {
    const auto first = PlayShippedLevel(3, 7);
    const auto second = PlayShippedLevel(3, 7);
    EXPECT_EQ(first, second);
    // Two empty reports would also compare equal, so the run must have produced something.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(TurnReport::ParseFinal(first.back())->seed, 7u);
}

TEST(AutoplayTest, AnUnplayableLevelReportsTheErrorAndNoTurns) {
    MainGameScene scene;
    std::ostringstream out;
    TurnReport::Enable(out);
    // The level number is ignored: whatever level the scene asks for, it gets the broken fixture.
    hexpop::MainGameScene::SetLevelSource(
        [](int, std::string* error) { return scenetest::LoadSceneFixture("bad_cell", error); });
    engine::SceneManager::LoadScene("MainGame");
    MainGameScene::RunUntil([] { return TurnReport::FinalWritten(); }, 120);
    TurnReport::Disable();
    // The whole output is parsed as one line, which works because a level that fails to load
    // writes the final line alone.
    auto final = TurnReport::ParseFinal(out.str());
    ASSERT_TRUE(final) << out.str();
    EXPECT_FALSE(final->won);
    EXPECT_NE(final->error.find("outside the grid"), std::string::npos);
    EXPECT_EQ(final->turns, 0);
}

}  // namespace
