// The end of a level through the real popups and the real pointer: the win in every mode
// leads back to the map and the next level, a loss offers more moves for coins or a video,
// and giving up costs a life.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "levelmap/LevelSelectButtonSpawner.h"
#include "services/FireBaseController.h"
#include "tests/ui/PopupTestSupport.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupLose.h"
#include "ui/UIPopupRating.h"
#include "ui/UIPopupWin.h"

namespace {

using hexpop::GameDefine;
using hexpop::GameState;
using hexpop::PlayerData;
using hexpop::State;
using hexpop::UIInGameController;
using hexpop::UIPopupController;
using hexpop::Vec2;
using popuptest::Shows;
using popuptest::Tap;
using scenetest::Finger;
using scenetest::MainGameScene;

struct LevelEndFlowTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;

    // Coins, lives and earlier records are set before this call in the tests that need them, so
    // the level starts with them in place.
    void Start(const std::string& fixture, int level = 1) {
        scene.Load(fixture, level);
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    }
    // Doesn't wait for the turn to end, since the shots here end the level; each test waits for
    // the popup it expects instead.
    void ShootInto(Vec2 cell) {
        auto aim = Finger::AimFor(cell);
        ASSERT_TRUE(aim) << "no aim lands in (" << cell.R << ", " << cell.C << ")";
        finger.ShootAt(aim->touch);
    }
    // The one shot of the "lose" level misses: the lose popup opens.
    void LoseTheLevel() {
        // Leaves the game with no shots and the lose popup open, the starting point for the tests
        // of its buttons.
        Start("lose");
        ShootInto({1, 4});
        ASSERT_GE(popuptest::RunUntilShown(UIPopupController::Lose), 0);
        ASSERT_TRUE(UIInGameController::Instance->Ended());
    }
    static hexpop::UIPopupLose* Lose() { return popuptest::Popup<hexpop::UIPopupLose>(UIPopupController::Lose); }
    // More moves were given: the lose popup is gone and the level goes on.
    static void ExpectPlayingOnWith(int moves) {
        // The state returns to play before the launcher is ready, so the two are awaited in turn.
        // The loss left 0 shots, so the count must equal the bonus itself: 0 plus 8 bought makes
        // 8.
        ASSERT_GE(MainGameScene::RunUntil([] { return GameState::state == State::Ingame; }, 400), 0);
        EXPECT_EQ(GameDefine::NUMBER_SHOTS, moves);
        EXPECT_FALSE(Lose()->IsShown());
        EXPECT_FALSE(UIInGameController::Instance->Ended());
        ASSERT_GE(MainGameScene::RunUntil(Finger::LauncherReady, 300), 0) << "the launcher takes aim again";
    }
};

// A win plays the whole victory sequence (pipe, camera travel, ribbon) before its popup.
constexpr int kVictoryFrames = 1800;

// One level to win with a single shot: the fixture's name, which also names the test, the cell to
// hit, and how many frames the popup may take to appear.
struct WinCase {
    const char* fixture;
    Vec2 winningCell;
    int frames;
};

// Takes over the level helpers of the plain fixture and adds the parameter, so one test body runs
// for each mode.
class WinInEveryMode : public LevelEndFlowTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinInEveryMode, TheWinPopupShowsTheStarsAndItsButtonOpensTheNextLevel) {
    const WinCase& c = GetParam();
    Start(c.fixture);
    ShootInto(c.winningCell);
    ASSERT_GE(popuptest::RunUntilShown(UIPopupController::Win, c.frames), 0);
    EXPECT_TRUE(UIInGameController::Instance->Won());
    EXPECT_EQ(PlayerData::BestLevelFinish(), 1);
    EXPECT_EQ(PlayerData::CurrentCoin(), GameDefine::COIN_PER_WIN_LEVEL);
    auto* win = popuptest::Popup<hexpop::UIPopupWin>(UIPopupController::Win);
    const int stars = UIInGameController::Instance->Stars();
    // The stars appear over time, so they are counted only after 200 more frames.
    engine::Runtime::RunFrames(200);
    // Slots fill from the left: with 2 stars, slots 0 and 1 are on and slot 2 is off.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(win->starSlots[i]->gameObject().activeSelf(), i < stars) << i;

    EXPECT_TRUE(hexpop::GameManager::UNLOCK_NEW_LEVEL);
    Tap(finger, "WinNext", 2);  // a double tap moves on once
    engine::Runtime::RunFrames(2);
    // Level 1 was won, so one step leads to 2; if the second tap counted as well, this would be 3.
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    // Back on the level map, which plays the unlock of level 2.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), hexpop::GameManager::SCENE_SELECTMAP);
    ASSERT_NE(hexpop::LevelSelectButtonSpawner::Instance, nullptr);
    EXPECT_TRUE(hexpop::LevelSelectButtonSpawner::Instance->avatarMoving);
}

// The last argument names each case after its fixture. Gtest accepts only letters, digits and
// underscores there, and no name twice, so a new case needs a fixture name that fits.
INSTANTIATE_TEST_SUITE_P(Modes, WinInEveryMode,
                         ::testing::Values(WinCase{"win_clear", {0, 2}, kVictoryFrames},
                                           WinCase{"win_buddy", {0, 2}, kVictoryFrames},
                                           WinCase{"flying_target", {2, 5}, kVictoryFrames}),
                         [](const auto& info) { return std::string(info.param.fixture); });

TEST_F(LevelEndFlowTest, AWinOnALevelWonBeforeWithMoreShotsLeftKeepsTheBetterRecord) {
    // Level 1 already has a record of 9 bubbles left and the player has reached level 4. Winning
    // level 1 again must lower neither value, and opens no new level.
    PlayerData::SetNumberRemainBubbles(1, 9);
    PlayerData::SetBestLevelFinish(4);
    Start("win_clear");
    ShootInto({0, 2});
    ASSERT_GE(popuptest::RunUntilShown(UIPopupController::Win, kVictoryFrames), 0);
    EXPECT_EQ(PlayerData::GetNumberRemainBubbles(1), 9);
    EXPECT_EQ(PlayerData::BestLevelFinish(), 4);
    EXPECT_FALSE(hexpop::GameManager::UNLOCK_NEW_LEVEL);
}

TEST_F(LevelEndFlowTest, EnoughCoinsBuyEightMoreShotsOnceAndThePlayGoesOn) {
    PlayerData::SetCurrentCoin(60);
    LoseTheLevel();
    EXPECT_EQ(Lose()->priceText->text(), "25");
    EXPECT_EQ(Lose()->titleText->text(), "Out of moves!");
    Tap(finger, "LoseBuy", 3);  // taps in quick succession buy once
    ExpectPlayingOnWith(GameDefine::BUBBLE_BONUS_BUY);
    // One purchase takes 25 from 60 and leaves 35; a second at the same price would have left 10.
    EXPECT_EQ(PlayerData::CurrentCoin(), 35);
    // The board remembers that extra moves were given.
    EXPECT_TRUE(MainGameScene::Board()->getRetryReward);
}

TEST_F(LevelEndFlowTest, TooFewCoinsAreRefusedWithAMessageAndNothingIsTaken) {
    // Five coins short of the price of 25.
    PlayerData::SetCurrentCoin(20);
    LoseTheLevel();
    Tap(finger, "LoseBuy");
    EXPECT_EQ(PlayerData::CurrentCoin(), 20);
    EXPECT_TRUE(Shows(UIPopupController::Lose)) << "the offers stay open";
    ASSERT_TRUE(Lose()->refusalText->gameObject().activeSelf());
    EXPECT_NE(Lose()->refusalText->text().find("Not enough coins"), std::string::npos);
    // The refusal changes nothing in the level either: no shots are added and the game stays over.
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, 0);
    EXPECT_EQ(GameState::state, State::GameOver);
}

TEST_F(LevelEndFlowTest, AVideoGivesTenMoreShotsAndThePlayGoesOn) {
    LoseTheLevel();
    // The second tap must not add another reward, so the shot count is checked against exactly one
    // video bonus.
    Tap(finger, "LoseVideo", 2);
    ExpectPlayingOnWith(GameDefine::BUBBLE_BONUS_VIDEO);
    EXPECT_EQ(PlayerData::CurrentCoin(), 0);
    EXPECT_FALSE(hexpop::GameManager::showRetryVideo) << "the reward was taken";
}

TEST_F(LevelEndFlowTest, EachLossOfOneLevelAsksMoreCoins) {
    PlayerData::SetCurrentCoin(100);
    LoseTheLevel();
    Tap(finger, "LoseBuy");
    ExpectPlayingOnWith(GameDefine::BUBBLE_BONUS_BUY);
    // The bought shots run out too: the level is lost again, and the moves cost more.
    GameDefine::NUMBER_SHOTS = 0;
    // Setting the count to 0 doesn't end the level by itself; this call makes the board notice
    // that no shots remain.
    MainGameScene::Board()->CheckGameOver(false);
    ASSERT_GE(popuptest::RunUntilShown(UIPopupController::Lose), 0);
    // The price rose from 25 to 50 with the second loss. The coins stay at 75, that is 100 less
    // the first 25, because nothing has been bought at the new price.
    EXPECT_EQ(Lose()->priceText->text(), "50");
    EXPECT_EQ(PlayerData::CurrentCoin(), 75);
}

TEST_F(LevelEndFlowTest, GivingUpCostsOneLifeAndLeavesTheLevel) {
    PlayerData::SetLives(4);
    LoseTheLevel();
    // Kept only to be compared, never followed: once the level scene is left, this object may be
    // gone.
    UIInGameController* before = UIInGameController::Instance;
    Tap(finger, "LosePopupClose", 2);
    ASSERT_GE(MainGameScene::RunUntil([before] { return UIInGameController::Instance != before; }, 120), 0);
    // Two taps on the close button take one life, 4 down to 3.
    EXPECT_EQ(PlayerData::GetLives(), 3);
    // Set when the level is given up and cleared by the map within the next few frames, so it has
    // to be read before they run.
    EXPECT_TRUE(PlayerData::retryOnLose);
    engine::Runtime::RunFrames(5);
    // The level map took the player back and reopened the level for another try.
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), hexpop::GameManager::SCENE_SELECTMAP);
    EXPECT_FALSE(PlayerData::retryOnLose);
    engine::AppEvents::RaiseQuit();  // quitting on the map costs nothing
    EXPECT_EQ(PlayerData::GetLives(), 3);
}

TEST_F(LevelEndFlowTest, AForcedLossOnlyOffersRetryAndGivingUp) {
    LoseTheLevel();  // reopened below as a forced loss
    // The popup is closed and given 40 frames to go away, so that the next wait sees it open anew
    // and not still standing from the first loss.
    Lose()->HidePopup(false);
    engine::Runtime::RunFrames(40);
    // Must be set before the popup opens, because it decides the title and which group of buttons
    // is shown.
    popuptest::Popups()->forceGameOver = true;
    popuptest::Popups()->DoShowPopup(UIPopupController::Lose, true);
    ASSERT_GE(popuptest::RunUntilShown(UIPopupController::Lose), 0);
    EXPECT_EQ(Lose()->titleText->text(), "Level failed");
    EXPECT_TRUE(Lose()->groupBtnLose->activeSelf());
    EXPECT_FALSE(Lose()->groupBtnNormal->activeSelf());
    // Read just before the tap, so that only the price of the retry is measured.
    const int lives = PlayerData::GetLives();
    Tap(finger, "LoseRetry");
    engine::Runtime::RunFrames(40);
    EXPECT_EQ(PlayerData::GetLives(), lives - 1);
}

TEST_F(LevelEndFlowTest, TheRatingOfferComesAfterTenCountedWinsAndItsCloseStartsTheVictory) {
    hexpop::FireBaseController::game_play_poup_rate_value = true;
    hexpop::FireBaseController::game_play_level_pass_to_rate_value = 10;
    // The setter adds to the count and does not replace it: ten calls with 1 reach the 10 wins set
    // as the limit above.
    for (int i = 0; i < 10; ++i) PlayerData::SetCountLevelRate(1);
    Start("win_clear");
    ShootInto({0, 2});
    ASSERT_GE(popuptest::RunUntilShown(UIPopupController::Rate), 0);
    // Making the offer starts the count again from 0.
    EXPECT_EQ(PlayerData::GetCountLevelRate(), 0);
    // The victory is held back while the rating is open; its popup comes only after the submit
    // below.
    EXPECT_FALSE(popuptest::Popups()->GetPopup(UIPopupController::Win)->IsShown());
    Tap(finger, "RateStar3");
    Tap(finger, "RateSubmit", 2);
    // Submitting twice still leaves the stored value at 1.
    EXPECT_EQ(PlayerData::GetValueRate(), 1);
    ASSERT_GE(popuptest::RunUntilShown(UIPopupController::Win, kVictoryFrames), 0) << "the victory follows the rating";
    // These settings are static and would outlast the test, so the offer is switched off again for
    // those that follow.
    hexpop::FireBaseController::game_play_poup_rate_value = false;
    hexpop::FireBaseController::game_play_level_pass_to_rate_value = 0;
}

TEST_F(LevelEndFlowTest, WithoutAnOfferTheWinsAreCounted) {
    Start("win_clear");
    ShootInto({0, 2});
    ASSERT_GE(popuptest::RunUntilShown(UIPopupController::Win, kVictoryFrames), 0);
    // With no rating offered the win stays in the count, unlike in the test above, where the offer
    // set it back to 0.
    EXPECT_EQ(PlayerData::GetCountLevelRate(), 1);
    EXPECT_EQ(PlayerData::GetTimePlayForDuration(), 1);
}

}  // namespace
