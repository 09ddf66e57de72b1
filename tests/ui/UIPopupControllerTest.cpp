// The popup layer of the real level scene: the start banner, the queue of popups, the
// dimming panel, the low-shots warning and the level that cannot start without a life.
#include <gtest/gtest.h>

#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "tests/ui/PopupTestSupport.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupNoLives.h"
#include "ui/UIPopupWifi.h"

namespace {

using hexpop::GameState;
using hexpop::PlayerData;
using hexpop::State;
using hexpop::UIInGameController;
using hexpop::UIPopupController;
using popuptest::Popups;
using popuptest::Shows;
using scenetest::Finger;
using scenetest::MainGameScene;

// The scene is not loaded in a SetUp, because the tests choose the level number and the lives
// before or with Load. Members are destroyed in reverse order, so finger goes before scene.
struct UIPopupControllerTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;
};

TEST_F(UIPopupControllerTest, TheStartBannerShowsUpToLevel25AndNotFrom26On) {
    for (int level : {1, 25, 26, 40}) {
        SCOPED_TRACE(level);
        scene.Load("three_match", level);
        bool bannerSeen = false;
        const int frames = MainGameScene::RunUntil([&] {
            // The banner is gone again once the level is in play, so the predicate has to remember
            // whether it was ever up on the way there.
            bannerSeen = bannerSeen || Popups()->startGamePopup->activeSelf();
            return GameState::state == State::Ingame;
        });
        ASSERT_GE(frames, 0);
        // The comparison is strict: the banner is already off at the level equal to the constant.
        // Levels 25 and 26 test the two sides of that limit.
        EXPECT_EQ(bannerSeen, level < hexpop::GameDefine::LEVEL_TURNOFF_START_POPUP);
        EXPECT_FALSE(Popups()->startGamePopup->activeSelf());
    }
}

TEST_F(UIPopupControllerTest, ThePanelFadesToItsDimmingAndAwayAgain) {
    scene.Load("three_match");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    Popups()->FadeInPanelBG();
    engine::Runtime::RunFrames(30);
    EXPECT_NEAR(Popups()->panelPopupImg->GetAlpha(), 0.6f, 1e-3f);
    Popups()->FadeOutPanelBG();
    // After the fade out the panel object has to be switched off, not just left in place with an
    // alpha of 0.
    engine::Runtime::RunFrames(30);
    EXPECT_FALSE(Popups()->panelPopup->activeSelf());
}

TEST_F(UIPopupControllerTest, APopupAskedForWhileAnotherClosesOpensAfterItOnce) {
    scene.Load("three_match");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    Popups()->DoShowPopup(UIPopupController::Wifi, true);
    engine::Runtime::RunFrames(50);
    Popups()->DoHidePopup(UIPopupController::Wifi, true);
    // The requests below must arrive while the first popup is still closing. If it were already
    // gone they could open at once, and the queue would go untested.
    ASSERT_TRUE(Popups()->GetPopup(UIPopupController::Wifi)->IsClosing());
    GameState::state = State::Ingame;
    Popups()->DoShowPopup(UIPopupController::Settings, true);
    Popups()->DoShowPopup(UIPopupController::Settings, true);  // asked twice: queued once
    EXPECT_FALSE(Popups()->GetPopup(UIPopupController::Settings)->IsShown()) << "not stacked on the closing one";
    ASSERT_GE(popuptest::RunUntilShown(UIPopupController::Settings, 60), 0);
    EXPECT_FALSE(Popups()->GetPopup(UIPopupController::Wifi)->IsShown());
    Popups()->DoHidePopup(UIPopupController::Settings, true);
    // A request queued twice would open the popup again after this closing; one second of frames
    // gives it time to show.
    engine::Runtime::RunFrames(60);
    EXPECT_FALSE(Popups()->AnyPopupActive()) << "the second request did not open it again";
}

TEST_F(UIPopupControllerTest, TheLowShotsWarningShowsOnceAfterTheTurn) {
    scene.Load("three_match");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    Popups()->ShowWarningPopup();
    // Two calls before the warning is up must lead to a single showing. alreadyShowWarning is set
    // by then, and the third call, made after the warning has gone, must not bring it back.
    Popups()->ShowWarningPopup();
    ASSERT_GE(MainGameScene::RunUntil([] { return Popups()->warningPopup->activeSelf(); }, 60), 0);
    EXPECT_TRUE(Popups()->alreadyShowWarning);
    ASSERT_GE(MainGameScene::RunUntil([] { return !Popups()->warningPopup->activeSelf(); }, 300), 0);
    Popups()->ShowWarningPopup();
    engine::Runtime::RunFrames(60);
    EXPECT_FALSE(Popups()->warningPopup->activeSelf());
}

TEST_F(UIPopupControllerTest, ThePauseButtonDoesNothingWhileAShotIsOnItsWay) {
    scene.Load("three_match");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ASSERT_GE(MainGameScene::RunUntil(Finger::LauncherReady), 0);
    // The shot goes straight up from the gun and is still under way when Play returns. The fatal
    // check for Move makes sure of that before the popup is asked for.
    finger.input.Press(Finger::Gun()->gunUIPos + engine::Vector2{0, 250}).Wait(2).Release();
    finger.Play();
    ASSERT_EQ(Finger::Loaded()->state, hexpop::BulletState::Move);
    Popups()->DoShowPopup(UIPopupController::Settings);
    engine::Runtime::RunFrames(5);
    EXPECT_FALSE(Popups()->GetPopup(UIPopupController::Settings)->IsShown());
    ASSERT_GE(Finger::RunUntilTurnOver(), 0);
    // The refused request is not kept for later: had the settings popup opened at the end of the
    // turn, the state would be Pause.
    EXPECT_EQ(GameState::state, State::Ingame);
    Popups()->DoShowPopup(UIPopupController::Settings);
    EXPECT_TRUE(Popups()->GetPopup(UIPopupController::Settings)->IsShown()) << "once the turn is over it opens";
}

TEST_F(UIPopupControllerTest, WithNoLifeLeftTheLevelDoesNotStartAndSaysWhenOneComesBack) {
    // Set before Load, so that the scene already finds no life when it starts.
    PlayerData::SetLives(0);
    scene.Load("three_match");
    auto* noLives = MainGameScene::Find<hexpop::UIPopupNoLives>();
    ASSERT_GE(MainGameScene::RunUntil([noLives] { return noLives->IsOpenAndSteady(); }, 60), 0);
    // The wait returns a negative number when its limit passes, so running out of the 400 frames
    // is the wanted result here.
    EXPECT_LT(MainGameScene::RunUntilIngame(400), 0) << "the level never starts";
    EXPECT_TRUE(UIInGameController::Instance->Ended());
    EXPECT_NE(UIInGameController::Instance->Error().find("no lives"), std::string::npos);
    EXPECT_FALSE(noLives->playBtn->interactable());
    // Quitting a level that never started must not take a life, and the count must not fall below
    // 0.
    engine::AppEvents::RaiseQuit();
    EXPECT_EQ(PlayerData::GetLives(), 0);

    PlayerData::SetLives(1);  // the refill timer gave one back
    // Two frames let the open popup take in the new life, since the tap below needs playBtn to be
    // usable again.
    engine::Runtime::RunFrames(2);
    // The reload replaces the controller, which is how it is recognised. noLives belongs to the
    // scene before it and must not be used after the tap.
    UIInGameController* before = UIInGameController::Instance;
    popuptest::Tap(finger, "NoLivesPlay");
    engine::Runtime::RunFrames(2);
    EXPECT_NE(UIInGameController::Instance, before);
    EXPECT_GE(MainGameScene::RunUntilIngame(), 0);
}

}  // namespace
