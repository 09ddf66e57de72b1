// The flying target on the real level scene: its first flight from under the field, the
// climb once a shot clears its way, the win at row 0 and the queen set free, the fade
// under the aim, and a search still running when the level is reloaded.
#include <gtest/gtest.h>

#include "board/FlyingTarget.h"
#include "board/TargetAnimController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "foundation/GameManager.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/MapMoverController.h"
#include "ui/UITopController.h"

namespace {

using hexpop::GameDefine;
using hexpop::GameState;
using hexpop::State;
using hexpop::Vec2;
using scenetest::Finger;
using scenetest::MainGameScene;

struct FlyingTargetSceneTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;

    static hexpop::GameController* Board() { return MainGameScene::Board(); }
    static bool Settled() { return !Board()->isTargetMoving && !Board()->isFindingPath; }

    void StartLevel() {
        scene.Load("flying_target");
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
        ASSERT_GE(MainGameScene::RunUntil([] { return Settled(); }), 0);
    }
};

TEST_F(FlyingTargetSceneTest, TheFirstFlightClimbsTheChannelAndTheCountIsItsRow) {
    StartLevel();
    hexpop::GameController* board = Board();
    ASSERT_TRUE(board->GetFlyingTarget());
    for (const char* clip : {"Idle1", "Idle2", "Idle3", "Fly_start", "Fly", "Fly_stop", "End_game1_1", "End_game1_2"}) {
        EXPECT_GT(board->GetFlyingTarget()->skeletonAnimation->Duration(clip), 0.0f) << clip;
    }
    // The channel in the middle leads up to row 2; row 1 is closed above it.
    EXPECT_EQ(board->GetCurrentFlyingGrid(), (Vec2{2, 4}));
    EXPECT_EQ(hexpop::GameManager::countTarget, 2);
    EXPECT_EQ(MainGameScene::Find<hexpop::UITopController>()->targetRemain, 2);
    // It stands where its cell is, on the board.
    const engine::Vector2 cell = board->GetLocalPos(hexpop::BubbleType::Normal, 2, 4);
    const engine::Vector3 at = board->flyTarget->localPosition();
    EXPECT_NEAR(at.x, cell.x, 1e-3);
    EXPECT_NEAR(at.y, cell.y, 1e-3);
    EXPECT_EQ(board->GetFlyingTarget()->state, hexpop::FlyingTarget::TargetState::Idle);
}

TEST_F(FlyingTargetSceneTest, ClearingTheGroupAboveLetsItFlyToTheTopAndWins) {
    StartLevel();
    // A green beside the green row bursts it and opens the gap of the top row.
    auto aim = Finger::AimFor({2, 5});
    ASSERT_TRUE(aim);
    finger.ShootAt(aim->touch);
    ASSERT_GE(MainGameScene::RunUntil([] { return GameState::state == State::GameWin; }, 1500), 0);
    EXPECT_EQ(Board()->GetCurrentFlyingGrid().R, 0);
    EXPECT_EQ(MainGameScene::Find<hexpop::UITopController>()->targetRemain, 0);

    // The target celebrates, then the queen is let out of her cage and jumps down.
    auto* queen = hexpop::TargetAnimController::Instance;
    ASSERT_TRUE(queen);
    ASSERT_GE(MainGameScene::RunUntil([&] { return queen->currentQueenAnimName == "Open1"; }, 300), 0);
    EXPECT_EQ(Board()->GetFlyingTarget()->CurrentAnimation(), "End_game1_2");
    // She jumps down once the shots left have filled the victory pipe.
    EXPECT_GE(MainGameScene::RunUntil([&] { return queen->currentQueenAnimName == "Drop"; }, 900), 0);
}

TEST_F(FlyingTargetSceneTest, TheCagedQueenIdlesAboveTheFieldOnlyInTargetLevels) {
    StartLevel();
    auto* queen = hexpop::TargetAnimController::Instance;
    ASSERT_TRUE(queen && queen->queenAnim);
    EXPECT_TRUE(queen->queenAnim->gameObject().activeInHierarchy());
    EXPECT_EQ(queen->currentQueenAnimName, "Before1");
    // Every clip the figure plays is in its animation set.
    for (const char* clip : {"Before1", "Before2", "Before3", "Open1", "Open2", "Drop", "After1", "After2", "After3"}) {
        EXPECT_GT(queen->queenAnim->Duration(clip), 0.0f) << clip;
    }

    scene.Load("three_match");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    queen = hexpop::TargetAnimController::Instance;
    ASSERT_TRUE(queen && queen->queenAnim);
    EXPECT_FALSE(queen->queenAnim->gameObject().activeInHierarchy());
    EXPECT_EQ(Board()->GetFlyingTarget(), nullptr);
}

TEST_F(FlyingTargetSceneTest, AimingAtItsCellFadesItAndAimingElsewhereBringsItBack) {
    StartLevel();
    hexpop::GameController* board = Board();
    hexpop::FlyingTarget* target = board->GetFlyingTarget();
    board->CheckForHideTarget(true, board->GetCurrentFlyingGrid());
    MainGameScene::RunUntil([] { return false; }, 30);
    EXPECT_TRUE(target->isHiding);
    EXPECT_NEAR(target->skeletonAnimation->GetAlpha(), hexpop::FlyingTarget::kHiddenAlpha, 1e-3);
    board->CheckForHideTarget(true, {0, 0});
    MainGameScene::RunUntil([] { return false; }, 30);
    EXPECT_FALSE(target->isHiding);
    EXPECT_NEAR(target->skeletonAnimation->GetAlpha(), 1.0f, 1e-3);
}

TEST_F(FlyingTargetSceneTest, ASearchOverTakenByAMouseCarryingTheTargetIsDropped) {
    StartLevel();
    hexpop::GameController* board = Board();
    // The green plug goes: a search from (2, 4) would now find the top row.
    for (int c = 3; c <= 6; ++c) board->RemoveBubble(1, c, false);
    board->CheckForMoveTarget();
    ASSERT_TRUE(board->isFindingPath);
    // A rot mouse carries the target one cell along while the worker searches.
    board->SetCurrentFlyingGrid({2, 5});
    ASSERT_GE(MainGameScene::RunUntil([] { return Settled(); }), 0);
    EXPECT_EQ(board->GetCurrentFlyingGrid(), (Vec2{2, 5}));
    EXPECT_FALSE(board->isTurnTargetFlying);
    // The next search starts from where the mouse left it.
    board->CheckForMoveTarget();
    ASSERT_GE(MainGameScene::RunUntil([] { return Settled(); }), 0);
    EXPECT_EQ(board->GetCurrentFlyingGrid().R, 0);
}

TEST_F(FlyingTargetSceneTest, ASearchRunningWhenTheLevelReloadsIsCancelledAndDropped) {
    StartLevel();
    Board()->CheckForMoveTarget();
    EXPECT_TRUE(Board()->isFindingPath);
    // The retry: the scene is rebuilt while the worker may still be searching.
    scene.Load("flying_target");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ASSERT_GE(MainGameScene::RunUntil([] { return Settled(); }), 0);
    EXPECT_EQ(Board()->GetCurrentFlyingGrid(), (Vec2{2, 4}));
}

}  // namespace

namespace {

TEST_F(FlyingTargetSceneTest, OnATallFieldTheViewFollowsTheTargetUpAndNeverScrollsAwayFromIt) {
    scene.Load("flying_target_tall");
    auto* mover = MainGameScene::Find<hexpop::MapMoverController>();
    ASSERT_TRUE(mover);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    const int raisedRows = mover->moveCount;
    ASSERT_GT(raisedRows, 0) << "the fixture's field should start scrolled up";
    ASSERT_GE(MainGameScene::RunUntil([] { return Settled() && !MainGameScene::Find<hexpop::MapMoverController>()->MovingMap(); }), 0);
    // The target climbed the channel to row 2; the view came down with it.
    EXPECT_EQ(Board()->GetCurrentFlyingGrid(), (Vec2{2, 5}));
    EXPECT_LT(mover->moveCount, raisedRows);
    // It stands on screen: above the launcher, below the top of the view.
    const engine::Vector3 at = Board()->flyTarget->position();
    auto* gun = Finger::Gun();
    EXPECT_GT(at.y, gun->transform().position().y);
    EXPECT_LT(at.y, GameDefine::MAP_TOP + 1.0f);
}

}  // namespace
