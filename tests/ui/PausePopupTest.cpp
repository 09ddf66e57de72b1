// The pause popup and the quit popup through the real pointer: resume, play again and
// quit, what leaving costs, and that nothing pressed on a popup reaches the board.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "foundation/GameDefine.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "tests/ui/PopupTestSupport.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupQuitLevel.h"
#include "ui/UIPopupSettings.h"

namespace {

using hexpop::GameDefine;
using hexpop::GameState;
using hexpop::PlayerData;
using hexpop::State;
using hexpop::UIInGameController;
using hexpop::UIPopupController;
using popuptest::Shows;
using popuptest::Tap;
using scenetest::Finger;
using scenetest::MainGameScene;

// Each test begins in a running level with the settings popup open and the game paused. The waits
// return a negative number when their frame limit passes, and a fatal check failing in SetUp keeps
// the test body from running.
struct PausePopupTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;

    void SetUp() override {
        // Lives are set before the scene loads, because a level does not start without one. The
        // later counts of 4 and 5 are measured from this 5.
        PlayerData::SetLives(5);
        scene.Load("three_match");
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
        ASSERT_GE(MainGameScene::RunUntil(Finger::LauncherReady), 0);
        Tap(finger, "PauseButton");
        ASSERT_GE(popuptest::RunUntilShown(UIPopupController::Settings), 0);
        ASSERT_EQ(GameState::state, State::Pause);
    }
    // Leaving through the quit popup: the scene is built again.
    void LeaveThroughTheQuitPopup(const char* way) {
        // way names the settings button that brings up the quit popup, SettingsReplay or
        // SettingsHome. A fatal check failing here leaves only this helper; the test goes on to
        // its own checks.
        Tap(finger, way);
        ASSERT_GE(popuptest::RunUntilShown(UIPopupController::QuitLevel), 0);
        EXPECT_EQ(GameState::state, State::Pause) << "still paused while asked";
        UIInGameController* before = UIInGameController::Instance;
        // The leave button is tapped twice in a row, so the callers' check for 4 lives also shows
        // that a second tap does not take another one.
        Tap(finger, "QuitLevelLeave", 2);
        // A new controller instance marks the rebuilt scene. The old pointer is only compared and
        // never followed, since its object may be gone.
        ASSERT_GE(MainGameScene::RunUntil([before] { return UIInGameController::Instance != before; }, 120), 0);
    }
};

TEST_F(PausePopupTest, ResumeClosesThePopupAndTheLevelGoesOn) {
    Tap(finger, "SettingsResume");
    ASSERT_GE(MainGameScene::RunUntil([] { return GameState::state == State::Ingame; }, 60), 0);
    EXPECT_FALSE(popuptest::Popups()->AnyPopupActive());
    EXPECT_EQ(popuptest::Popups()->showPopup, UIPopupController::None);
    engine::Runtime::RunFrames(30);
    EXPECT_FALSE(popuptest::Popups()->panelPopup->activeSelf()) << "the dimming is gone";
    // The board takes aim again.
    const int shots = GameDefine::NUMBER_SHOTS;
    // Spending exactly one shot shows that input reaches the board again, the counterpart of the
    // next test.
    finger.ShootAt(Finger::Gun()->gunUIPos + engine::Vector2{0, 250});
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, shots - 1);
}

TEST_F(PausePopupTest, PressesOnTheOpenPopupNeverReachTheBoard) {
    const int shots = GameDefine::NUMBER_SHOTS;
    // Above the popup, over the board's bubbles.
    const engine::Vector2 board{360, 1120};
    // Press, drag and release as an aimed shot would have them. The popup has to absorb the
    // gesture: no shot is spent and it stays open.
    finger.input.Press(board).Wait(2).MoveTo(board + engine::Vector2{-120, 40}, 5).Release();
    finger.Play();
    engine::Runtime::RunFrames(30);
    EXPECT_EQ(GameDefine::NUMBER_SHOTS, shots);
    EXPECT_TRUE(Shows(UIPopupController::Settings));
}

// Playing again and quitting both take one life, from 5 to 4. retryOnLose tells them apart: true
// here, false after SettingsHome.
TEST_F(PausePopupTest, PlayingAgainCostsALifeAndReloadsTheLevel) {
    LeaveThroughTheQuitPopup("SettingsReplay");
    EXPECT_EQ(PlayerData::GetLives(), 4);
    EXPECT_TRUE(PlayerData::retryOnLose);
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
}

TEST_F(PausePopupTest, QuittingCostsALife) {
    LeaveThroughTheQuitPopup("SettingsHome");
    EXPECT_EQ(PlayerData::GetLives(), 4);
    EXPECT_FALSE(PlayerData::retryOnLose);
}

TEST_F(PausePopupTest, ClosingTheQuitPopupResumesTheLevelAndCostsNothing) {
    Tap(finger, "SettingsHome");
    ASSERT_GE(popuptest::RunUntilShown(UIPopupController::QuitLevel), 0);
    auto* quit = popuptest::Popup<hexpop::UIPopupQuitLevel>(UIPopupController::QuitLevel);
    // No life has been taken at this point. The popup only previews the loss on heart index 4, and
    // the count is still 5 after closing.
    engine::Runtime::RunFrames(90);
    // The last of the five hearts is the one leaving would cost.
    EXPECT_EQ(quit->heartImgs[4]->sprite(), quit->hearts[1]);
    EXPECT_EQ(quit->heartImgs[3]->sprite(), quit->hearts[0]);
    Tap(finger, "QuitLevelPopupClose");
    ASSERT_GE(MainGameScene::RunUntil([] { return GameState::state == State::Ingame; }, 60), 0);
    EXPECT_EQ(PlayerData::GetLives(), 5);
}

TEST_F(PausePopupTest, TheSwitchesTurnMusicAndSoundOffAndOnAgain) {
    auto* settings = popuptest::Popup<hexpop::UIPopupSettings>(UIPopupController::Settings);
    auto* music = settings->musicBtn->gameObject().GetComponent<engine::Image>();
    // Picture 0 goes with a setting of 1 and picture 1 with a setting of 0, so a tap has to change
    // both the stored value and the sprite.
    Tap(finger, "SettingsMusic");
    EXPECT_EQ(PlayerData::GetMusic(), 0);
    EXPECT_EQ(music->sprite(), settings->musicSprs[1]);
    Tap(finger, "SettingsSound");
    EXPECT_EQ(PlayerData::GetSound(), 0);
    Tap(finger, "SettingsMusic");
    EXPECT_EQ(PlayerData::GetMusic(), 1);
    EXPECT_EQ(music->sprite(), settings->musicSprs[0]);
    EXPECT_TRUE(Shows(UIPopupController::Settings)) << "the switches leave the popup open";
}

}  // namespace
