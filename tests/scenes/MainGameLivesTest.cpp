// Lives in the running game: the timer lives in the persistent scene, leaving an unwon
// level costs a life, and the level's top bar shows the count and the countdown, all on
// a clock the test moves by hand.
#include <gtest/gtest.h>

#include "engine/device/AppEvents.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "foundation/LiveManager.h"
#include "services/Localization.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/UIInGameController.h"
#include "ui/ProgressNotice.h"

namespace {

using hexpop::LiveManager;
using hexpop::PlayerData;
using scenetest::MainGameScene;

constexpr int64_t kSecond = LiveManager::TICKS_IN_SECONDS;
constexpr int64_t kMinute = LiveManager::TICK_IN_MINUTES;
constexpr int64_t kNoon = 639'000'000'000'000'000;

struct MainGameLivesTest : ::testing::Test {
    MainGameScene scene;
    int64_t now = kNoon;

    void SetUp() override {
        engine::Device::SetClock([this] { return now; });
    }

    static std::string Shown(const char* name) {
        engine::Object* o = engine::Object::Find(name);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<missing>";
    }
    // One refresh of the timer and the counter (they work every seventh frame).
    static void Refresh() { engine::Runtime::RunFrames(LiveManager::FRAME_TO_UPDATE + 2); }
};

TEST_F(MainGameLivesTest, QuittingAnUnwonLevelCostsALifeThatTheTimerGivesBack) {
    scene.Load("lose");
    ASSERT_GE(MainGameScene::RunUntilIngame(), 0);
    ASSERT_TRUE(LiveManager::Instance);
    EXPECT_EQ(LiveManager::Instance->gameObject().scene(), &engine::SceneManager::PersistentScene());
    Refresh();
    EXPECT_EQ(Shown("LivesCount"), "5");
    EXPECT_EQ(Shown("LivesTimeLeft"), hexpop::Localization::Get("txt_full"));

    engine::AppEvents::RaiseQuit();
    EXPECT_EQ(PlayerData::GetLives(), 4);
    Refresh();
    EXPECT_EQ(Shown("LivesCount"), "4");
    EXPECT_EQ(Shown("LivesTimeLeft"), "05:00");

    now += 61 * kSecond;
    Refresh();
    EXPECT_EQ(Shown("LivesTimeLeft"), "03:59");

    now = kNoon + 5 * kMinute;
    Refresh();
    EXPECT_EQ(PlayerData::GetLives(), 5);
    EXPECT_EQ(Shown("LivesCount"), "5");
    EXPECT_EQ(Shown("LivesTimeLeft"), hexpop::Localization::Get("txt_full"));
}

TEST_F(MainGameLivesTest, TheTimerAddsWhatWasEarnedWhileClosedAndOutlivesTheLevel) {
    PlayerData::SetLives(2);
    PlayerData::SetTicks("time_stamp", kNoon - 12 * kMinute);
    scene.Load("lose");
    Refresh();
    EXPECT_EQ(PlayerData::GetLives(), 4);  // two whole periods; the part period is lost
    EXPECT_EQ(Shown("LivesCount"), "4");
    Refresh();
    EXPECT_EQ(Shown("LivesTimeLeft"), "05:00");  // counted from the update that added them

    LiveManager* timer = LiveManager::Instance;
    hexpop::UIInGameController::Instance->GiveUpLevel();  // giving the level up ...
    hexpop::UIInGameController::Instance->LoadMapOrLevel();  // ... going back to the map ...
    engine::Runtime::RunFrames(2);
    scene.Load("lose");  // ... and playing it again
    engine::Runtime::RunFrames(1);
    EXPECT_EQ(LiveManager::Instance, timer);
    EXPECT_EQ(PlayerData::GetLives(), 3);
    Refresh();
    EXPECT_EQ(Shown("LivesCount"), "3");
}

TEST_F(MainGameLivesTest, TheLevelSaysSoWhileProgressIsNotSaved) {
    scene.Load("lose");  // the tests' in-memory store keeps nothing
    engine::Runtime::RunFrames(1);
    engine::Object* banner = engine::Object::Find("ProgressNotSaved");
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_FALSE(hexpop::ProgressNotice::ProgressIsSaved());
}

}  // namespace
