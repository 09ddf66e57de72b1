// The built-in advert panel as the player meets it: over the real level scene, built from
// its authored values, pressed through the real pointer. Its countdown is on screen, an
// interstitial's close button appears when the countdown has run out, a rewarded one can
// be left early but pays only when watched to the end, and while it is open no press
// reaches the game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/input/Controls.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "scenes/PersistentServices.h"
#include "services/AdPlacement.h"
#include "services/Orvo_AdManager.h"
#include "shooter/Bullet.h"
#include "tests/helpers/LogCapture.h"
#include "tests/scenes/SceneTestSupport.h"
#include "tests/services/AdTestSupport.h"
#include "ui/AdvertPanel.h"

namespace {

using hexpop::AdvertPanel;
using hexpop::Orvo_AdManager;
using scenetest::Finger;
using scenetest::MainGameScene;

// Turns game seconds into frames for Seconds(): 2.5 seconds become 150 frames.
constexpr int kFps = 60;

// Two kinds of time run here. The panel's countdown moves with the frames a test runs, while the
// advert manager reads the now field, which stays put until a test or SetUp assigns it.
struct AdvertPanelTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;
    adtest::RemoteAdValues remote;
    test::LogCapture log;
    double now = 1000;

    // The clock is installed before the adverts are set up, so the manager reads 1000 while the
    // scene loads and 1060 once a test body starts. A fatal failure in here makes gtest skip the
    // test body, so the tests can rely on a level in play.
    void SetUp() override {
        hexpop::PlayerData::SetBestLevelFinish(4);
        Orvo_AdManager::SetClock([this] { return now; });
        hexpop::PersistentServices::EnsureAdverts();
        scene.Load("straight_up");
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
        MainGameScene::RunUntil(Finger::LauncherReady);
        now += 60;
    }

    static AdvertPanel* Panel() { return AdvertPanel::Instance; }
    // Corners 0 and 2 lie opposite each other, so half their sum is the button's centre: (100,
    // 200) and (180, 260) give (140, 230). It reads only the layout, which lets a test aim at the
    // button while it is still hidden.
    static engine::Vector2 CloseButtonOnScreen() {
        engine::Vector2 corners[4];
        Panel()->closeBtn->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Doesn't check that the button is showing; the first test relies on that to press its place
    // during the countdown. The press is held for a frame before the release, and nothing happens
    // until Play() runs the queued steps.
    void TapClose() {
        finger.input.Press(CloseButtonOnScreen()).Wait(1).Release();
        finger.Play();
    }
    // The cast drops a part of a frame, so waits that must pass a limit go a little over it, such
    // as 5.1 for a countdown of 5.
    static void Seconds(float s) { engine::Runtime::RunFrames(static_cast<int>(s * kFps)); }
    // With HEXPOP_ADVERT_SHOTS set to a folder, the frame is written there to be looked at.
    static void Shot(const char* name) {
        // Without the variable nothing is rendered, so an ordinary run of the tests writes no
        // images.
        const char* dir = std::getenv("HEXPOP_ADVERT_SHOTS");
        if (!dir) return;
        auto backend = engine::OffscreenBackend::Create(720, 1280);
        engine::RenderSystem::RenderFrame(*backend);
        backend->SaveScreenshot(std::string(dir) + "/" + name + ".png");
    }
    static int Events(const test::LogCapture& log, const std::string& name) {
        int n = 0;
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a "starts with" test, and its true or false adds 1 or 0. A longer event name with the
        // same beginning would be counted too.
        for (const std::string& line : log.infos) n += line.rfind("Analytics: " + name, 0) == 0;
        return n;
    }
};

TEST_F(AdvertPanelTest, TheInterstitialCountsDownThenItsCloseButtonLetsTheGameGoOn) {
    int closed = 0;
    Orvo_AdManager::ShowIntertitial(false, [&] { ++closed; }, hexpop::AdPlacement::GameWin_Continue);
    ASSERT_TRUE(Panel()->IsShown());
    engine::Runtime::RunFrames(1);
    // The number is rounded up: one frame in, slightly less than 5 seconds remain and the text
    // still reads 5.
    EXPECT_EQ(Panel()->countdownText->text(), "5");
    EXPECT_FALSE(Panel()->ShownCard().title.empty());
    // A card's text may hold the {next} mark, which must have been replaced by the time the card
    // is shown.
    EXPECT_EQ(Panel()->ShownCard().body.find("{next}"), std::string::npos);
    EXPECT_FALSE(Panel()->closeBtn->gameObject().activeInHierarchy()) << "no close button during the countdown";
    Shot("interstitial_countdown");

    // A press where the close button will be, or anywhere else, does nothing to the game.
    const int shotsBefore = hexpop::GameDefine::NUMBER_SHOTS;
    TapClose();
    // Aims 250 units above the launcher, the same spot that fires a shot at the end of this test.
    // That later shot shows that the press here was stopped by the advert and not by a bad aim.
    finger.input.Press(Finger::Gun()->gunUIPos + engine::Vector2{0, 250}).Wait(2).Release();
    finger.Play();
    EXPECT_TRUE(Panel()->IsShown());
    EXPECT_EQ(hexpop::GameDefine::NUMBER_SHOTS, shotsBefore) << "the launcher fired through the advert";
    EXPECT_EQ(Finger::Loaded()->state, hexpop::BulletState::Stop);

    // At least 2.5 of the 5 seconds have now gone, so fewer than 3 remain. The next wait of 2.6
    // takes the total past 5.
    Seconds(2.5f);
    EXPECT_LT(Panel()->SecondsLeft(), 3.0f);
    EXPECT_EQ(Panel()->countdownText->text(), std::to_string(static_cast<int>(std::ceil(Panel()->SecondsLeft()))));
    Seconds(2.6f);
    EXPECT_TRUE(Panel()->closeBtn->gameObject().activeInHierarchy());
    Shot("interstitial_closable");
    // Running out of time only brings up the close button; the callback waits for the tap.
    EXPECT_EQ(closed, 0);
    TapClose();
    EXPECT_FALSE(Panel()->IsShown());
    EXPECT_EQ(closed, 1);
    // The launcher needs some frames before it takes aim again, and a shot tried too early would
    // not count.
    MainGameScene::RunUntil(Finger::LauncherReady, 200);
    finger.ShootAt(Finger::Gun()->gunUIPos + engine::Vector2{0, 250});
    EXPECT_EQ(hexpop::GameDefine::NUMBER_SHOTS, shotsBefore - 1) << "closed, the game takes presses again";
}

TEST_F(AdvertPanelTest, ConfirmOnTheKeyboardClosesItWithoutFiringTheLauncher) {
    int closed = 0;
    Orvo_AdManager::ShowIntertitial(false, [&] { ++closed; }, hexpop::AdPlacement::GameWin_Continue);
    const int shotsBefore = hexpop::GameDefine::NUMBER_SHOTS;
    engine::Controls::QueuePress(engine::Controls::Action::Confirm);
    engine::Runtime::RunFrames(1);
    engine::Controls::QueueRelease(engine::Controls::Action::Confirm);
    // A whole second passes after the key is released, so a close or a shot that came some frames
    // late would still be caught.
    Seconds(1);
    EXPECT_TRUE(Panel()->IsShown()) << "not during the countdown";
    // Together with the second above this makes 5.2 seconds, just past the countdown.
    Seconds(4.2f);
    engine::Controls::QueuePress(engine::Controls::Action::Confirm);
    engine::Runtime::RunFrames(1);
    engine::Controls::QueueRelease(engine::Controls::Action::Confirm);
    Seconds(1);
    EXPECT_FALSE(Panel()->IsShown());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(hexpop::GameDefine::NUMBER_SHOTS, shotsBefore) << "the key that closed the advert also fired";
}

TEST_F(AdvertPanelTest, ARewardedAdvertLeftEarlyPaysNothing) {
    // Set by hand, because the test calls ShowVideo directly and no lose popup is opened first.
    hexpop::GameManager::showRetryVideo = true;
    int granted = 0, skipped = 0;
    Orvo_AdManager::ShowVideo(hexpop::AdPlacement::OutOfMove, [&] { ++granted; }, [&] { ++skipped; });
    ASSERT_TRUE(Panel()->IsShown());
    Seconds(3);
    // The rewarded countdown starts at 15, so 12 is left after 3 seconds.
    EXPECT_EQ(Panel()->countdownText->text(), "12");
    EXPECT_TRUE(Panel()->closeBtn->gameObject().activeInHierarchy()) << "a rewarded advert can always be left";
    EXPECT_NE(Panel()->hintText->text().find("no reward"), std::string::npos);
    Shot("rewarded_countdown");
    TapClose();
    EXPECT_FALSE(Panel()->IsShown());
    EXPECT_EQ(granted, 0);
    // Leaving early runs the second callback once and the first not at all, so the caller always
    // learns how the advert ended.
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(Events(log, "watch_video_complete"), 0);
}

TEST_F(AdvertPanelTest, ARewardedAdvertWatchedToTheEndPaysOnceWhenClosed) {
    hexpop::GameManager::showRetryVideo = true;
    int granted = 0;
    Orvo_AdManager::ShowVideo(hexpop::AdPlacement::OutOfMove, [&] { ++granted; }, nullptr);
    Seconds(15.1f);
    EXPECT_TRUE(Panel()->RewardEarned());
    EXPECT_EQ(Panel()->closeLabel->text(), "Collect");
    Shot("rewarded_earned");
    // Watching to the end earns the reward, but the callback that pays it runs only when the panel
    // is closed.
    EXPECT_EQ(granted, 0);
    TapClose();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Events(log, "watch_video_complete"), 1);
    // The next video is ready for the next offer.
    EXPECT_TRUE(Orvo_AdManager::IsVideoLoaded());
}

TEST_F(AdvertPanelTest, TheCardsTakeTurnsAndNameTheNextLevel) {
    // With a single card the second advert would have to repeat the first title, and the last
    // check could not hold.
    ASSERT_GE(Panel()->cards.size(), 2u) << "the authored cards";
    Orvo_AdManager::ShowIntertitial(true, nullptr, hexpop::AdPlacement::UseAdsBooster);
    // Kept as a copy, since ShownCard() gives another card once the second advert opens.
    const std::string first = Panel()->ShownCard().title;
    EXPECT_NE(Panel()->ShownCard().body.find("5"), std::string::npos) << "level 5 comes after the best, 4";
    Seconds(5.1f);
    TapClose();
    // The manager's clock has not moved since the first advert; both calls pass true as their
    // first argument and both are shown.
    Orvo_AdManager::ShowIntertitial(true, nullptr, hexpop::AdPlacement::UseAdsBooster);
    EXPECT_NE(Panel()->ShownCard().title, first);
}

}  // namespace
