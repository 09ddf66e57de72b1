// The advert in front of the in-level booster, in the real level scene: a rewarded video
// when the remote switch asks for one and a video is loaded, else a forced interstitial
// when one is loaded, else the booster at once. A refused advert never keeps it back; a
// video closed early does, and the booster stays ready for another try.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "services/FireBaseController.h"
#include "shooter/BoosterCharacterController.h"
#include "shooter/SubCharacterController.h"
#include "tests/scenes/SceneTestSupport.h"
#include "tests/services/AdTestSupport.h"
#include "ui/BoosterAdsController.h"
#include "ui/UIPopupController.h"

namespace {

using hexpop::BoosterAdsController;
using hexpop::FireBaseController;
using hexpop::Orvo_AdManager;
using scenetest::Finger;
using scenetest::MainGameScene;

// Past the mode's booster level and not one of the levels that introduce the booster.
constexpr int kPlainBoosterLevel = hexpop::GameDefine::INGAME_BOOSTER_LIGHTNING_LEVEL + 1;

struct BoosterAdvertTest : ::testing::Test {
    MainGameScene scene;
    Finger finger;
    adtest::RemoteAdValues remote;
    adtest::FakeNetwork net;
    test::LogCapture log;

    BoosterAdvertTest() {
        hexpop::GoogleAdsManager::SetProviderFactory([this] { return std::make_unique<adtest::FakeProvider>(net); });
    }
    ~BoosterAdvertTest() override {
        engine::Runtime::Reset();
        hexpop::GoogleAdsManager::SetProviderFactory(nullptr);
        engine::Device::SetReachability(engine::NetworkReachability::ViaLocalArea);
    }

    static BoosterAdsController* Bar() { return BoosterAdsController::Instance; }
    static hexpop::BoosterCharacterController* Helper() { return Bar()->subCharCtr->currentCharCtr; }

    // The level with the manager running and the booster ready on the helper.
    void ReadyBooster() {
        hexpop::PlayerData::SetBestLevelFinish(kPlainBoosterLevel);
        engine::Object::Create("AdManager", &engine::SceneManager::PersistentScene())->AddComponent<Orvo_AdManager>();
        scene.Load("booster_bar", kPlainBoosterLevel);
        ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
        auto aim = Finger::AimFor({2, 0});
        ASSERT_TRUE(aim);
        finger.ShootAt(aim->touch);
        ASSERT_GE(Finger::RunUntilTurnOver(), 0);
        MainGameScene::RunUntil([] { return !Helper()->playingAnim; }, 240);
        MainGameScene::RunUntil(Finger::LauncherReady);
        ASSERT_TRUE(Bar()->BoosterReady());
    }
    void TapHelper() {
        const engine::Vector3 at = Helper()->triggerArea->position();
        finger.input.Press(Finger::Gun()->cam->WorldToScreenPoint(at).xy()).Wait(1).Release();
        finger.Play();
    }
};

TEST_F(BoosterAdvertTest, WithTheRemoteSwitchOnTheBoosterComesAfterAWatchedVideo) {
    FireBaseController::rewarded_ad_booster_click_value = true;
    ReadyBooster();
    TapHelper();
    ASSERT_TRUE(net.videoOpen);
    EXPECT_TRUE(hexpop::GameManager::showRewardBoosterInGame);
    EXPECT_TRUE(Bar()->BoosterReady()) << "not before the video has been watched";
    net.FinishVideo();
    net.CloseVideo();
    engine::Runtime::RunFrames(1);
    EXPECT_FALSE(Bar()->BoosterReady());
    EXPECT_EQ(net.Count("ShowInterstitial"), 0);
}

TEST_F(BoosterAdvertTest, AVideoClosedEarlyKeepsTheBoosterReadyForAnotherTry) {
    FireBaseController::rewarded_ad_booster_click_value = true;
    ReadyBooster();
    TapHelper();
    ASSERT_TRUE(net.videoOpen);
    net.CloseVideo();
    engine::Runtime::RunFrames(2);
    EXPECT_TRUE(Bar()->BoosterReady());
    EXPECT_TRUE(Helper()->inUse);
}

TEST_F(BoosterAdvertTest, WithTheSwitchOffALoadedInterstitialIsForcedAndTheBoosterFollowsItsClose) {
    ReadyBooster();
    Orvo_AdManager::justShowInters = true;  // forced: neither the flag nor the spacing hold it back
    TapHelper();
    ASSERT_TRUE(net.interstitialOpen);
    EXPECT_EQ(net.Count("ShowRewarded"), 0);
    EXPECT_TRUE(Bar()->BoosterReady());
    net.CloseInterstitial();
    EXPECT_FALSE(Bar()->BoosterReady());
}

TEST_F(BoosterAdvertTest, WithNothingLoadedTheBoosterIsGrantedAtOnceAndAnInterstitialAskedFor) {
    net.interstitialLoads = false;
    ReadyBooster();
    const int loadsBefore = net.Count("LoadInterstitial");
    TapHelper();
    EXPECT_FALSE(Bar()->BoosterReady());
    EXPECT_GT(net.Count("LoadInterstitial"), loadsBefore);
}

TEST_F(BoosterAdvertTest, AForcedInterstitialRefusedBelowItsLevelStillGrantsTheBooster) {
    ReadyBooster();
    hexpop::PlayerData::SetBestLevelFinish(3);
    TapHelper();
    EXPECT_FALSE(net.interstitialOpen);
    EXPECT_FALSE(Bar()->BoosterReady());
}

TEST_F(BoosterAdvertTest, WithoutAConnectionTheWifiPopupShowsAndTheBoosterStaysReady) {
    ReadyBooster();
    engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
    TapHelper();
    ASSERT_TRUE(hexpop::UIPopupController::Instance);
    EXPECT_EQ(hexpop::UIPopupController::Instance->showPopup, hexpop::UIPopupController::Wifi);
    EXPECT_FALSE(net.interstitialOpen);
    EXPECT_TRUE(Bar()->BoosterReady());
}

}  // namespace
