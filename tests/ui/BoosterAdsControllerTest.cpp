// The booster bar and its helper in the real level scene: landed shots charge the bar,
// a full bar hands the mode's ball to the helper, a tap throws it onto the launcher and
// the loaded bubble becomes the booster, which then clears what it highlights.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "shooter/BoosterCharacterController.h"
#include "shooter/SubCharacterController.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/BoosterAdsController.h"

namespace {

using hexpop::BoosterAdsController;
using hexpop::BoosterCharacterController;
using hexpop::BulletType;
using hexpop::Vec2;
using scenetest::Finger;
using scenetest::MainGameScene;

// There is no shared SetUp: each test loads the level itself, because the level number decides
// whether the bar exists at all.
struct BoosterBarTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;

    static BoosterAdsController* Bar() { return BoosterAdsController::Instance; }
    // Gives null when there is no bar, no holder for the helper or no current helper, so a test
    // can check for its absence without a crash.
    static BoosterCharacterController* Helper() {
        return Bar() && Bar()->subCharCtr ? Bar()->subCharCtr->currentCharCtr : nullptr;
    }

    // Returns only when the turn is over, so the bar's charge and the board can be read straight
    // afterwards. The cell is given as row, then column, and must be one that some aim can reach.
    void ShootInto(Vec2 cell) {
        auto aim = Finger::AimFor(cell);
        ASSERT_TRUE(aim) << "no aim lands in (" << cell.R << ", " << cell.C << ")";
        finger.ShootAt(aim->touch);
        ASSERT_GE(Finger::RunUntilTurnOver(), 0);
    }

    // A tap on the helper, where the launcher's input looks for the booster trigger.
    void TapHelper() {
        // The trigger area has a place in the world while the pointer works in screen points, so
        // the launcher's own camera converts it. A helper must exist before this is called.
        const engine::Vector3 at = Helper()->triggerArea->position();
        finger.input.Press(Finger::Gun()->cam->WorldToScreenPoint(at).xy()).Wait(1).Release();
        finger.Play();
    }
};

TEST_F(BoosterBarTest, BelowTheModesBoosterLevelThereIsNoBarNorHelper) {
    scene.Load("booster_bar", hexpop::GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL - 1);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ASSERT_TRUE(Bar());
    EXPECT_FALSE(Bar()->boosterMana->activeSelf());
    EXPECT_EQ(Helper(), nullptr);
    // A charge of 8 is what fills the bar in the next test; here it must leave it at 0.
    Bar()->RefillBoosterBar(8);
    EXPECT_EQ(Bar()->currentRefillNum, 0.0f);
    EXPECT_FALSE(Bar()->BoosterReady());
}

TEST_F(BoosterBarTest, TheFirstLandedShotFillsTheBarAndTheHelperShowsTheModesBall) {
    scene.Load("booster_bar", hexpop::GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ASSERT_TRUE(Helper());
    EXPECT_TRUE(Bar()->boosterMana->activeSelf());
    EXPECT_EQ(Bar()->currentRefillNum, 0.0f);
    // This one landed shot takes the bar from 0 to 8, which is full.
    ShootInto({2, 0});
    EXPECT_EQ(Bar()->currentRefillNum, 8.0f);
    EXPECT_TRUE(Bar()->BoosterReady());
    EXPECT_EQ(Bar()->CurrentBoosterType(), 3);  // lightning when the goal is to clear the board
    ASSERT_TRUE(Helper()->boosterTrans);
    EXPECT_EQ(Helper()->boosterType, BulletType::Lightning);
    EXPECT_TRUE(Helper()->inUse);
    // The helper's clip must end first, as the ball is checked only after it; the wait gives up
    // after 240 frames.
    MainGameScene::RunUntil([] { return !Helper()->playingAnim; }, 240);
    EXPECT_TRUE(Helper()->boosterTrans->activeSelf()) << "the ball is shown once the clip has shown it";
    ShootInto({2, 1});
    // A second charge is not added on top: the value stays 8 and does not become 16.
    EXPECT_EQ(Bar()->currentRefillNum, 8.0f) << "a full bar stays full until used";
}

TEST_F(BoosterBarTest, ATapWhileTheBallAppearsDoesNothing) {
    scene.Load("booster_bar", hexpop::GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ShootInto({2, 0});
    // Makes sure the tap really falls within the clip; after it the same tap would throw the ball.
    ASSERT_TRUE(Helper()->playingAnim);
    TapHelper();
    EXPECT_TRUE(Bar()->BoosterReady());
    EXPECT_TRUE(Helper()->inUse);
}

TEST_F(BoosterBarTest, TheTapThrowsTheBallAndTheLoadedBubbleBecomesTheBoosterWhenItLands) {
    scene.Load("booster_bar", hexpop::GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ShootInto({2, 0});
    // Both waits matter: a tap during the clip is ignored, and the launcher must be ready to
    // receive the ball.
    MainGameScene::RunUntil([] { return !Helper()->playingAnim; }, 240);
    MainGameScene::RunUntil(Finger::LauncherReady);
    TapHelper();
    // The bar is emptied at the tap, before the ball has landed, so the same charge can't be spent
    // twice.
    EXPECT_FALSE(Bar()->BoosterReady());
    EXPECT_EQ(Bar()->currentRefillNum, 0.0f);
    EXPECT_TRUE(Finger::Gun()->isSwitchingBooster) << "aiming and swapping are locked while the ball flies";
    EXPECT_EQ(Finger::Loaded()->type, BulletType::Normal) << "the bubble changes only when the ball lands";
    MainGameScene::RunUntil([] { return !Finger::Gun()->isSwitchingBooster; }, 120);
    EXPECT_EQ(Finger::Loaded()->type, BulletType::Lightning);
    // The launcher shows the booster's ball in place of the bubble.
    engine::Object* ball = Finger::Loaded()->child;
    ASSERT_TRUE(ball);
    EXPECT_TRUE(ball->activeInHierarchy());
    // The ball must sit on the loaded bubble, to within 0.01 units.
    EXPECT_LT(engine::Vector3::Distance(ball->transform().position(), Finger::Loaded()->transform().position()), 0.01f);
    // The helper has handed its ball over and keeps nothing to throw until the next full bar.
    EXPECT_FALSE(Helper()->inUse);
    EXPECT_EQ(Helper()->boosterTrans, nullptr);

    // Fired along row 1, the lightning takes that whole row.
    const int shotsBefore = hexpop::GameDefine::NUMBER_SHOTS;
    std::vector<Vec2> cleared;
    // The callback writes to a local variable, so the shot has to finish inside this test;
    // ShootInto waits for that.
    MainGameScene::Board()->onBoosterCleared = [&](BulletType, const std::vector<Vec2>& cells) { cleared = cells; };
    ShootInto({2, 3});
    ASSERT_FALSE(cleared.empty()) << "the lightning cleared nothing";
    // The first cleared cell names the row, the others must share it, and then columns 0 to 9 of
    // that row must be empty.
    for (Vec2 cell : cleared) EXPECT_EQ(cell.R, cleared.front().R);
    for (int c = 0; c < 10; ++c) EXPECT_FALSE(MainGameScene::Board()->At(cleared.front().R, c));
    EXPECT_EQ(hexpop::GameDefine::NUMBER_SHOTS, shotsBefore) << "a booster costs no move";
    EXPECT_EQ(Finger::Loaded()->type, BulletType::Normal);
}

TEST_F(BoosterBarTest, ATapOnTheHelperWithoutABoosterLeavesTheNextAimFree) {
    scene.Load("booster_bar", hexpop::GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL);
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    MainGameScene::RunUntil(Finger::LauncherReady);
    // Confirms that the bar is still empty, so the tap below finds no booster to throw.
    ASSERT_FALSE(Bar()->BoosterReady());
    TapHelper();
    auto aim = Finger::AimFor({2, 0});
    ASSERT_TRUE(aim);
    finger.ShootAt(aim->touch);
    // Read right after the shot, with no wait for the turn to end: a bubble that has been fired is
    // no longer in the Stop state.
    EXPECT_NE(Finger::Loaded()->state, hexpop::BulletState::Stop) << "the aim after the tap did not fire";
}

}  // namespace
