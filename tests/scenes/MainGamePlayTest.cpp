/*
 * Plays whole turns in the level scene through the launcher and checks the board, the move count,
 * the game state, the popups and the stored progress afterwards. A test loads a level, waits until
 * play has started, then aims and releases. The wait for the turn to end comes before cells and
 * counters are read, because the shot takes many frames to fly and settle. Popups may appear later
 * than the state they announce, so they are waited for separately.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "autoplay/TurnReport.h"
#include "engine/render/TextRenderer.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/UIPopupLose.h"
#include "ui/UIPopupWin.h"
#include "engine/ui/Text.h"

namespace {

using hexpop::BubbleColor;
using hexpop::GameDefine;
using hexpop::GameState;
using hexpop::State;
using hexpop::Vec2;
using scenetest::Finger;
using scenetest::MainGameScene;

struct MainGamePlayTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;

    // Aims at `cell` through the launcher, releases, and waits for the turn to end.
    void ShootInto(Vec2 cell) {
        auto aim = Finger::AimFor(cell);
        ASSERT_TRUE(aim) << "no aim lands in (" << cell.R << ", " << cell.C << ")";
        finger.ShootAt(aim->touch);
        // Checked straight after the release: a bullet still in Stop never left, and waiting for
        // its turn to end would hide the real cause.
        ASSERT_NE(Finger::Loaded()->state, hexpop::BulletState::Stop) << "the launcher did not fire";
        ASSERT_GE(Finger::RunUntilTurnOver(), 0);
    }
    static const hexpop::Bubble* At(int r, int c) { return MainGameScene::Board()->At(r, c); }
};

TEST_F(MainGamePlayTest, AShotStraightUpAnEmptyColumnLandsInTheTopRow) {
    scene.Load("straight_up");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    auto* gun = Finger::Gun();
    // Straight above the launcher, clear of the swap circle.
    finger.ShootAt(gun->gunUIPos + engine::Vector2{0, 250});
    ASSERT_GE(Finger::RunUntilTurnOver(), 0);
    ASSERT_TRUE(At(0, 5));
    EXPECT_EQ(At(0, 5)->bData.color, BubbleColor::Blue);
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, 4);
}

TEST_F(MainGamePlayTest, ThreeOfAColourBurstAndTheMoveCounterDrops) {
    scene.Load("three_match");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    auto* counter = Finger::Gun()->txtNumberShoot;
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->text(), "5");
    ShootInto({0, 2});
    EXPECT_FALSE(At(0, 0));
    EXPECT_FALSE(At(0, 1));
    EXPECT_FALSE(At(0, 2));
    EXPECT_TRUE(At(0, 7));
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, 4);
    EXPECT_EQ(counter->text(), "4");
    EXPECT_EQ(GameState::state, State::Ingame);
}

TEST_F(MainGamePlayTest, BubblesThatHungFromTheBurstGroupFall) {
    scene.Load("drop");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ASSERT_TRUE(At(1, 0));
    ASSERT_TRUE(At(2, 0));
    ShootInto({0, 2});
    EXPECT_FALSE(At(0, 0));
    EXPECT_FALSE(At(1, 0));
    EXPECT_FALSE(At(2, 0));
    // (0, 3) borders the burst cell (0, 2), yet it belongs to the top row and needs no neighbour
    // to hold it, so it stays.
    EXPECT_TRUE(At(0, 3));
}

TEST_F(MainGamePlayTest, TheReportTellsWhatAPlayerShotDid) {
    std::ostringstream out;
    autoplay::TurnReport::Enable(out);
    scene.Load("drop");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ShootInto({0, 2});
    // The turn's end does not have to be the frame on which the record is written, so the stream
    // is polled for up to 30 more frames before the report is disabled.
    MainGameScene::RunUntil([&] { return !out.str().empty(); }, 30);
    autoplay::TurnReport::Disable();
    auto turn = autoplay::TurnReport::ParseTurn(out.str());
    ASSERT_TRUE(turn) << out.str();
    EXPECT_EQ(turn->turn, 1);
    EXPECT_EQ(turn->color, BubbleColor::Blue);
    EXPECT_TRUE(turn->landed);
    EXPECT_EQ(turn->row, 0);
    EXPECT_EQ(turn->col, 2);
    // The burst count includes the shot itself, which lands at (0, 2) and goes with two bubbles
    // from the board. Those left hanging at (1, 0) and (2, 0) make the 2 dropped.
    EXPECT_EQ(turn->burst, 3);
    EXPECT_EQ(turn->dropped, 2);
    EXPECT_EQ(turn->movesLeft, 4);
}

TEST_F(MainGamePlayTest, ClearingTheBoardWinsAndShowsTheWinPopup) {
    scene.Load("win_clear");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ShootInto({0, 2});
    EXPECT_EQ(GameState::state, State::GameWin);
    auto* win = MainGameScene::Find<hexpop::UIPopupWin>();
    ASSERT_GE(MainGameScene::RunUntil([win] { return win->IsShown(); }, 300), 0);
    EXPECT_EQ(hexpop::PlayerData::BestLevelFinish(), 1);
    EXPECT_EQ(hexpop::PlayerData::GetNumberRemainBubbles(1), 2);
}

TEST_F(MainGamePlayTest, AWinIsCreditedToTheLevelTheSceneWasBuiltFor) {
    scene.Load("win_clear", 10);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    // Changed after the level 10 board exists, so the stored current level and the level being
    // played disagree. The win must go under 10 and leave no key for level 1.
    hexpop::PlayerData::SetCurrentLevel(1);  // as another copy of the game could have left it
    ShootInto({0, 2});
    auto* win = MainGameScene::Find<hexpop::UIPopupWin>();
    ASSERT_GE(MainGameScene::RunUntil([win] { return win->IsShown(); }, 300), 0);
    EXPECT_EQ(win->levelText->text(), "Level 10");
    EXPECT_EQ(hexpop::PlayerData::BestLevelFinish(), 10);
    EXPECT_EQ(hexpop::PlayerData::GetNumberRemainBubbles(10), 2);
    EXPECT_FALSE(hexpop::PlayerData::HasKey("RemainBubbles_1"));
}

TEST_F(MainGamePlayTest, FreeingTheLastBuddyWins) {
    scene.Load("win_buddy");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ShootInto({0, 2});
    EXPECT_EQ(GameState::state, State::GameWin);
    auto* win = MainGameScene::Find<hexpop::UIPopupWin>();
    ASSERT_GE(MainGameScene::RunUntil([win] { return win->IsShown(); }, 400), 0);
}

TEST_F(MainGamePlayTest, TheLastMoveWithoutTheGoalLoses) {
    scene.Load("lose");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ShootInto({1, 4});
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, 0);
    // The state is already GameOver when the turn ends, while the popup may take up to 200 more
    // frames. The best level of 0 checked last shows that a loss records no finish.
    EXPECT_EQ(GameState::state, State::GameOver);
    auto* lose = MainGameScene::Find<hexpop::UIPopupLose>();
    ASSERT_GE(MainGameScene::RunUntil([lose] { return lose->IsShown(); }, 200), 0);
    EXPECT_EQ(lose->titleText->text(), "Out of moves!");
    EXPECT_EQ(hexpop::PlayerData::BestLevelFinish(), 0);
}

}  // namespace
