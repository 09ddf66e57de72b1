// Rewarded videos grant only when watched to the end, by the purpose the screen flagged;
// the return to the foreground after one shows no focus advert; with adverts off every
// offer is granted at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/SceneManager.h"
#include "engine/device/AppEvents.h"
#include "engine/device/Device.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "services/AdPlacement.h"
#include "services/FireBaseController.h"
#include "tests/helpers/TempDir.h"
#include "tests/services/AdTestSupport.h"

namespace {

using hexpop::AdPlacement;
using hexpop::GameManager;
using hexpop::Orvo_AdManager;

// The counters record which callback of an offer ran, and how often. GoogleTest builds a new
// fixture for each test, so both start at zero. The suites further down derive from this one to
// reuse Offer and EndFrame.
struct RewardedVideoTest : adtest::AdManagerFixture, ::testing::Test {
    int granted = 0;
    int skipped = 0;

    // Both callbacks capture this, so an offer must be settled or dropped before the fixture is
    // destroyed. The two are alternatives: a watched video raises granted, an early close or a
    // refused offer raises skipped.
    void Offer(const char* placement) {
        Orvo_AdManager::ShowVideo(placement, [this] { ++granted; }, [this] { ++skipped; });
    }
    // The grant comes at the end of the frame the video closed in.
    static void EndFrame() { engine::Runtime::RunFrames(1); }
};

// Closing without FinishVideo first is what makes this an early close. The purpose flag is set, so
// the missing reward can only come from the video not being watched through.
TEST_F(RewardedVideoTest, AVideoClosedEarlyGrantsNothingAndLogsNoCompletion) {
    Start();
    GameManager::showRetryVideo = true;
    Offer(AdPlacement::OutOfMove);
    ASSERT_TRUE(net.videoOpen);
    EXPECT_EQ(Events("ShowRewardedVideo"), std::vector<std::string>{"Analytics: ShowRewardedVideo event_name=OutOfMove"});
    net.CloseVideo();
    EndFrame();
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(skipped, 1);
    EXPECT_TRUE(Events("watch_video_complete").empty());
    EXPECT_EQ(net.Count("LoadRewarded"), 2) << "the next video is asked for as one closes";
}

// Each purpose flag routes the reward to the action of the screen that asked.
TEST_F(RewardedVideoTest, AVideoWatchedToTheEndGrantsOnceForEachPurpose) {
    Start();
    // The two arrays are read in parallel: flags[i] is the purpose behind placements[i]. A new
    // purpose needs an entry in both and a higher loop bound.
    bool* flags[] = {&GameManager::showRetryVideo, &GameManager::showReFillVideo, &GameManager::showRewardBoosterInGame};
    const char* placements[] = {AdPlacement::OutOfMove, AdPlacement::AddMoreLive, AdPlacement::UseAdsBooster};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(placements[i]);
        // Clearing first leaves one purpose flagged in each pass, so a grant cannot be due to the
        // flag of the pass before.
        GameManager::ResetVideoFlag();
        *flags[i] = true;
        // Only granted starts again in each pass. The skipped counter runs on, so the single check
        // after the loop covers all three videos.
        granted = 0;
        Offer(placements[i]);
        ASSERT_TRUE(net.videoOpen);
        // Finishing and closing are separate reports. The reward needs both and then the end of
        // the frame, so the three checks below pin down each stage.
        net.FinishVideo();
        EXPECT_EQ(granted, 0) << "nothing before the video closes";
        net.CloseVideo();
        EXPECT_EQ(granted, 0) << "granted at the end of the frame";
        EndFrame();
        EXPECT_EQ(granted, 1);
        net.CloseVideo();  // a second close report changes nothing
        EndFrame();
        EXPECT_EQ(granted, 1);
    }
    EXPECT_EQ(skipped, 0);
    // Three videos give three completions, although each was closed twice: the repeated close logs
    // nothing either.
    EXPECT_EQ(Events("watch_video_complete").size(), 3u);
    EXPECT_EQ(Events("watch_video_complete")[0], "Analytics: watch_video_complete network_name=fake");
}

// Completion and reward are independent: the video was watched to the end and is logged as such,
// but without a purpose there is no action to route the reward to.
TEST_F(RewardedVideoTest, AWatchedVideoWithNoPurposeFlaggedGrantsNothing) {
    Start();
    GameManager::ResetVideoFlag();
    Offer(AdPlacement::UseAdsBooster);
    net.FinishVideo();
    net.CloseVideo();
    EndFrame();
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Events("watch_video_complete").size(), 1u);
}

TEST_F(RewardedVideoTest, AVideoThatCannotBeShownKeepsThePromisedReward) {
    // Set before Start, so that a load made while starting fails too and no video is ready for the
    // first offer.
    net.rewardedLoads = false;
    Start();
    GameManager::showRetryVideo = true;
    EXPECT_FALSE(Orvo_AdManager::IsVideoLoaded());
    Offer(AdPlacement::OutOfMove);
    // The grant is immediate here. No video opened, so there is no close to wait for and EndFrame
    // is not called.
    EXPECT_EQ(granted, 1);
    net.rewardedLoads = true;
    // The earlier load failed, so a video has to be requested again before the second case, where
    // one is loaded but throws when shown.
    Orvo_AdManager::RequestVideo();
    net.showThrows = true;
    Offer(AdPlacement::OutOfMove);
    EXPECT_EQ(granted, 2);
    // No advert reached the screen, so the failed show must not leave either of these marks
    // behind.
    EXPECT_FALSE(Orvo_AdManager::justShowInters);
    EXPECT_FALSE(Orvo_AdManager::loseFocusFromOpenAds);
}

TEST_F(RewardedVideoTest, ASecondOfferWhileAnAdvertIsOnScreenShowsNothingAndGrantsNothing) {
    Start();
    // Level 10 is also what the focus tests use, and there interstitials do open. That leaves the
    // open video as the reason none is shown here.
    hexpop::PlayerData::SetBestLevelFinish(10);
    GameManager::showRetryVideo = true;
    Offer(AdPlacement::OutOfMove);
    Offer(AdPlacement::OutOfMove);
    EXPECT_EQ(net.Count("ShowRewarded"), 1);
    EXPECT_EQ(skipped, 1);
    int closed = 0;
    // The close callback runs inside the call even though nothing was shown. A caller that
    // continues its flow from that callback would otherwise be stuck.
    Orvo_AdManager::ShowIntertitial(true, [&] { ++closed; }, AdPlacement::UseAdsBooster);
    EXPECT_EQ(closed, 1) << "the flow behind the interstitial goes on";
    EXPECT_EQ(net.Count("ShowInterstitial"), 0);
    net.FinishVideo();
    net.CloseVideo();
    EndFrame();
    // The refused offers did not disturb the first one: its own callback still pays out, once and
    // not twice.
    EXPECT_EQ(granted, 1);
}

// Puts the game in a state where coming back does show an advert, so a test that expects none has
// to supply the reason itself.
struct FocusAdvertTest : RewardedVideoTest {
    void SetUp() override {
        // The focus advert is offered on the level map.
        engine::SceneManager::Register(GameManager::SCENE_SELECTMAP, [](engine::Scene&) {});
        engine::SceneManager::LoadScene(GameManager::SCENE_SELECTMAP);
        Start();
        hexpop::PlayerData::SetBestLevelFinish(10);
        // The clock moves on after Start, so too little time since the start cannot be what holds
        // an advert back.
        now += 60;
    }
    // No frame runs between the two reports or after them. The tests look at the interstitial
    // straight away, so the decision has to be made inside RaiseFocus(true).
    static void LeaveAndComeBack() {
        engine::AppEvents::RaiseFocus(false);
        engine::AppEvents::RaiseFocus(true);
    }
};

TEST_F(FocusAdvertTest, ComingBackToTheGameShowsAFocusInterstitial) {
    LeaveAndComeBack();
    EXPECT_TRUE(net.interstitialOpen);
    EXPECT_EQ(Events("ShowInterstitials"), std::vector<std::string>{"Analytics: ShowInterstitials placement_name=OnFocus"});
    EXPECT_TRUE(Orvo_AdManager::openFocusAds);
    net.CloseInterstitial();
    EXPECT_FALSE(Orvo_AdManager::openFocusAds);
}

// The focus is lost while the video is open and regained only after it has closed and been paid
// out. That one return belongs to the video; the next full leave and return counts as a visit
// again.
TEST_F(FocusAdvertTest, ComingBackFromARewardedVideoShowsNoFocusAdvert) {
    GameManager::showReFillVideo = true;
    Offer(AdPlacement::AddMoreLive);
    engine::AppEvents::RaiseFocus(false);  // the video's own screen takes the focus
    net.FinishVideo();
    net.CloseVideo();
    EndFrame();
    engine::Runtime::RunFrames(150);  // past the just-shown wait
    engine::AppEvents::RaiseFocus(true);
    EXPECT_FALSE(net.interstitialOpen);
    EXPECT_EQ(granted, 1);
    LeaveAndComeBack();
    EXPECT_TRUE(net.interstitialOpen) << "a later visit is a new one";
}

// The counterpart of the test above: the focus never changed during the video, so there is no
// return to excuse. A mark left over from the video would wrongly suppress the first real visit.
TEST_F(FocusAdvertTest, AVideoWatchedWithoutLeavingTheWindowDoesNotSwallowTheNextVisit) {
    GameManager::showReFillVideo = true;
    Offer(AdPlacement::AddMoreLive);
    net.FinishVideo();
    net.CloseVideo();
    EndFrame();
    engine::Runtime::RunFrames(150);
    LeaveAndComeBack();
    EXPECT_TRUE(net.interstitialOpen);
}

TEST_F(FocusAdvertTest, AClickOnABannerDuringAFocusOfferStopsFocusAdvertsForTheRun) {
    LeaveAndComeBack();
    ASSERT_TRUE(Orvo_AdManager::openFocusAds);
    net.ClickBanner();
    EXPECT_TRUE(Orvo_AdManager::isClickedFocusAds);
    EXPECT_EQ(Events("Banner_OnAdLeavingApplication").size(), 1u);
    net.CloseInterstitial();
    // The interstitial is closed, frames have run and the clock has moved on, so neither an open
    // advert nor a wait explains the missing one. Only the earlier click is left.
    engine::Runtime::RunFrames(150);
    now += 60;
    LeaveAndComeBack();
    EXPECT_FALSE(net.interstitialOpen);
}

TEST_F(FocusAdvertTest, InTheLevelTheOpenPopupsDecide) {
    engine::SceneManager::Register(GameManager::SCENE_MAINSCENE, [](engine::Scene&) {});
    engine::SceneManager::LoadScene(GameManager::SCENE_MAINSCENE);
    engine::Runtime::RunFrames(1);
    LeaveAndComeBack();
    EXPECT_FALSE(net.interstitialOpen) << "without the popup controller, none";
    bool popupOpen = true;
    // The hook captures popupOpen by reference and is asked again on each return, so changing the
    // variable below changes the answer without setting the hook anew.
    Orvo_AdManager::levelAllowsFocusAds = [&] { return !popupOpen; };
    LeaveAndComeBack();
    EXPECT_FALSE(net.interstitialOpen) << "not over the win or lose popup";
    popupOpen = false;
    LeaveAndComeBack();
    EXPECT_TRUE(net.interstitialOpen);
}

struct AdsOffTest : RewardedVideoTest {};

TEST_F(AdsOffTest, WithAdvertsOffForTheRunEveryOfferIsGrantedAtOnce) {
    // Must come before Start, or the manager could already have asked the network for adverts and
    // the empty call list at the end would not hold.
    Orvo_AdManager::SetAdsOffForRun(true);
    Start();
    hexpop::PlayerData::SetBestLevelFinish(10);
    now += 60;
    GameManager::showRetryVideo = true;
    EXPECT_TRUE(Orvo_AdManager::IsVideoLoaded()) << "the offer is there";
    Offer(AdPlacement::OutOfMove);
    EXPECT_EQ(granted, 1);
    int closed = 0;
    Orvo_AdManager::ShowIntertitial(false, [&] { ++closed; }, AdPlacement::GameWin_Continue);
    Orvo_AdManager::ShowIntertitial(true, [&] { ++closed; }, AdPlacement::UseAdsBooster);
    EXPECT_EQ(closed, 2);
    // The two queries differ on purpose: a rewarded offer still counts as available because its
    // reward is given, while an interstitial has nothing to give.
    EXPECT_FALSE(Orvo_AdManager::IsInterstitialLoaded());
    EXPECT_EQ(net.calls, std::vector<std::string>{}) << "the network is never asked";
}

// The setting is changed on a running manager and takes effect with the next offer, in both
// directions. It is also stored in the player data as 1.
TEST_F(AdsOffTest, ThePlayersSettingTurnsThemOffAndBackOn) {
    Start();
    Orvo_AdManager::SetAdsDisabledInSettings(true);
    EXPECT_EQ(hexpop::PlayerData::GetInt(Orvo_AdManager::ADS_DISABLED_KEY, 0), 1);
    GameManager::showRetryVideo = true;
    Offer(AdPlacement::OutOfMove);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(net.videoOpen);
    Orvo_AdManager::SetAdsDisabledInSettings(false);
    Offer(AdPlacement::OutOfMove);
    EXPECT_TRUE(net.videoOpen);
}

// Start is never called, so the static entry points have to cope without a manager: the reward is
// paid and the close callback runs at once.
TEST_F(AdsOffTest, WithNoManagerOffersAreGrantedAtOnce) {
    GameManager::showRetryVideo = true;
    Offer(AdPlacement::OutOfMove);
    int closed = 0;
    Orvo_AdManager::ShowIntertitial(true, [&] { ++closed; }, AdPlacement::OnStartApp);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(closed, 1);
}

struct AdRevenueTest : RewardedVideoTest {};

TEST_F(AdRevenueTest, PaidImpressionsAreReportedWithTheirValue) {
    Start();
    ASSERT_TRUE(net.interstitial.onPaid);
    // The value is in millionths of the currency, so 125000 stands for 0.125 EUR. It is logged as
    // the unscaled integer.
    net.interstitial.onPaid({125000, "EUR", "Estimated"});
    EXPECT_EQ(Events("paid_ad_impression"),
              std::vector<std::string>{"Analytics: paid_ad_impression valuemicros=125000 currency=EUR precision=Estimated"});
}

TEST_F(AdRevenueTest, TheBannerShowsFromLevelTwoAndMakesRoomAboveIt) {
    float placed = 0;
    // Hooked up before Start, which already places the bottom area. Since placed begins at 0,
    // reading -512 proves the hook was called.
    Orvo_AdManager::placeBottomArea = [&](float y) { placed = y; };
    hexpop::PlayerData::SetBestLevelFinish(1);
    Orvo_AdManager* manager = Start();
    EXPECT_EQ(net.Count("LoadBanner"), 1);
    EXPECT_EQ(net.Count("ShowBanner"), 0) << "below level 2";
    EXPECT_FALSE(Orvo_AdManager::bannerShow);
    EXPECT_EQ(placed, -512.0f);
    hexpop::PlayerData::SetBestLevelFinish(2);
    Orvo_AdManager::ShowBanner();
    EXPECT_TRUE(Orvo_AdManager::bannerShow);
    // The resting place is -512, so passing -495 means a rise of more than 17 units.
    EXPECT_GT(manager->bottomAdsY, -495.0f) << "raised by the banner's height";
    EXPECT_EQ(placed, manager->bottomAdsY);
    // A failed reload takes the banner away again, and the area has to drop back to -512 instead
    // of keeping an empty gap.
    net.bannerLoads = false;
    Orvo_AdManager::RequestAds();
    EXPECT_EQ(placed, -512.0f);
    EXPECT_FALSE(Orvo_AdManager::IsBannerLoaded());
}

TEST_F(AdRevenueTest, TheStorePageOpensThroughTheDeviceAtTheConfiguredAddress) {
    test::TempDir dir;
    const std::filesystem::path record = dir / "args.txt";
    ::setenv("HEXPOP_RECORD_FILE", record.c_str(), 1);
    // The opener is a separate program that writes its arguments to the file named in the
    // environment, so the variable must be set before Rate starts it.
    engine::Device::SetURLOpener(std::string(HEXPOP_BIN_DIR) + "/args_recorder_main");
    Orvo_AdManager::storeDetailsAddress = "https://store.example/details?id=";
    Orvo_AdManager::applicationId = "org.example.hexpop";
    Orvo_AdManager::Rate();
    // The opener runs on its own, so the test polls for its file, at most 500 times 10 ms, or 5
    // seconds. If none appears, url stays empty and the comparison fails.
    for (int i = 0; i < 500 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::string count, url;
    // The first recorded line is the number of arguments; it is read only to reach the address on
    // the second.
    std::getline(in, count);
    std::getline(in, url);
    EXPECT_EQ(url, "https://store.example/details?id=org.example.hexpop");

    // An address that is not a web page is refused by the device and the refusal logged.
    Orvo_AdManager::storeDetailsAddress = "file:///etc/";
    Orvo_AdManager::Rate();
    engine::Device::SetURLOpener("");
    ::unsetenv("HEXPOP_RECORD_FILE");
    // Stops the test here if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(log.problems.empty());
    EXPECT_NE(log.problems.back().find("could not open the store page"), std::string::npos);
}

}  // namespace
