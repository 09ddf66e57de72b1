#include "levelmap/UISelectLevelController.h"

#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "engine/device/Device.h"
#include "levelmap/UIPopupSettingsMap.h"
#include "presentation/ColourBlindMode.h"
#include "services/Analytics.h"
#include "services/Orvo_AdManager.h"
#include "presentation/LoadingManager.h"
#include "tests/helpers/TempDir.h"
#include "tests/levelmap/MapScreenSupport.h"

namespace {

using hexpop::GameDefine;
using hexpop::PlayerData;
using Popup = hexpop::UISelectLevelController::ShowPopup;
using maptest::MapScreen;

struct UISelectLevelControllerTest : ::testing::Test {
    MapScreen map;

    void SetUp() override { map.Open(); }

    void OpenLevel(int level) {
        MapScreen::Ui().ShowPopupSelectLevel(level, true);
        // Tap aims at where an element is at that moment, so the popup gets time to settle before
        // a test presses anything on it.
        MapScreen::Run(0.7f);
    }
    // Plays through the loading screen until the level scene was asked for.
    void PlayAndWaitForLevel() {
        MapScreen::Tap("PlayButton");
        // The wait gives up after 600 frames without failing, so callers check levelsStarted
        // themselves.
        map.WaitForLevel();
    }
};

TEST_F(UISelectLevelControllerTest, PlayLoadsTheLevelOfThePopupBehindTheLoadingScreen) {
    OpenLevel(12);
    EXPECT_EQ(MapScreen::Ui().showPopup, Popup::SelectLevel);
    // Opening the popup already makes 12 the current level, and that stored value is what the
    // level scene records at the end.
    EXPECT_EQ(PlayerData::CurrentLevel(), 12);
    MapScreen::Tap("PlayButton");
    MapScreen::Run(0.5f);
    ASSERT_TRUE(hexpop::LoadingManager::Instance);
    EXPECT_TRUE(hexpop::LoadingManager::Instance->IsLoading());
    EXPECT_TRUE(map.levelsStarted.empty());  // the screen covers the map first
    // Watches the record rather than the active scene, because the level scene is built a little
    // before it is switched to. After 400 frames the size check below reports the failure.
    for (int i = 0; i < 400 && map.levelsStarted.empty(); ++i) engine::Runtime::RunFrames(1);
    ASSERT_EQ(map.levelsStarted.size(), 1u);
    EXPECT_EQ(map.levelsStarted[0], 12);
}

TEST_F(UISelectLevelControllerTest, PlayWithoutLivesOffersLivesAndClosingReturnsToTheSameLevel) {
    PlayerData::SetLives(0);
    OpenLevel(9);
    MapScreen::Tap("PlayButton");
    MapScreen::Run(1.2f);
    EXPECT_EQ(MapScreen::Ui().showPopup, Popup::MoreLives);
    // This flag tells the two ways into the lives popup apart: coming from a refused play, closing
    // it must bring back level 9 and clear the flag.
    EXPECT_TRUE(MapScreen::Ui().fromPopupPlay);
    EXPECT_TRUE(map.levelsStarted.empty());

    MapScreen::Tap("moreLivesClose");
    MapScreen::Run(1.0f);
    EXPECT_EQ(MapScreen::Ui().showPopup, Popup::SelectLevel);
    EXPECT_EQ(MapScreen::Ui().shownLevel(), 9);
    EXPECT_FALSE(MapScreen::Ui().fromPopupPlay);
}

TEST_F(UISelectLevelControllerTest, BuyingLivesNeedsTwentyFiveCoinsAndRefillsToFive) {
    struct Case {
        int coins;
        bool bought;
    };
    for (const Case c : {Case{24, false}, Case{25, true}}) {
        SCOPED_TRACE(c.coins);
        // Both passes start from 2 lives, so a refill to 5 or a refusal shows clearly whatever the
        // pass before left behind.
        PlayerData::SetLives(2);
        PlayerData::SetCurrentCoin(c.coins);
        MapScreen::Run(0.2f);  // the counter notices the lost lives and offers more
        MapScreen::Tap("AddLive");
        MapScreen::Run(1.0f);
        ASSERT_EQ(MapScreen::Ui().showPopup, Popup::MoreLives);
        EXPECT_EQ(MapScreen::Ui().buyLiveBtn->interactable(), c.bought);
        // The tap is made in both cases. With 24 coins the button is not interactable, so lives
        // stay 2 and coins 24; with 25 the purchase leaves 5 lives and 0 coins.
        MapScreen::Tap("BuyLives");
        MapScreen::Run(2.5f);
        EXPECT_EQ(PlayerData::GetLives(), c.bought ? 5 : 2);
        EXPECT_EQ(PlayerData::CurrentCoin(), c.bought ? 0 : 24);
        // The popup may have closed by itself after a purchase, so it is closed by hand only if
        // still showing; the next pass needs the map without a popup.
        if (MapScreen::Ui().showPopup == Popup::MoreLives) MapScreen::Tap("moreLivesClose");
        MapScreen::Run(1.0f);
        EXPECT_EQ(MapScreen::Ui().showPopup, Popup::None);
    }
}

TEST_F(UISelectLevelControllerTest, TheChestGivesThreeFiveSevenOverConsecutivePlaysAndStartsOverAfterAPlayWithout) {
    PlayerData::SetCurrentLevel(20);
    // The third step is the top: a fourth play in a row with the chest still gives 7.
    const std::vector<int> expected = {3, 5, 7, 7};
    for (size_t play = 0; play < expected.size(); ++play) {
        SCOPED_TRACE(play);
        // Emptied on each pass so that a size of 1 proves this play started exactly one level.
        map.levelsStarted.clear();
        map.Open();
        OpenLevel(20);
        MapScreen::Tap("ChestButton");
        MapScreen::Run(1.0f);
        EXPECT_EQ(GameDefine::MAP_BONUS_MOVE, expected[play]);
        EXPECT_TRUE(MapScreen::Ui().GiftShowing());
        // Still one booster on later passes, so gifts from earlier plays do not pile up.
        ASSERT_EQ(PlayerData::currentMapBoosters.size(), 1u);
        PlayAndWaitForLevel();
        ASSERT_EQ(map.levelsStarted.size(), 1u);
    }
    // One play without opening it: the next chest is back to +3.
    map.Open();
    OpenLevel(20);
    PlayAndWaitForLevel();
    // Playing with the chest unopened sets the stored progress to 0, which ChestStepFor turns into
    // +3 again.
    EXPECT_EQ(PlayerData::CurrentBoosterProgress(), 0);
    map.Open();
    OpenLevel(20);
    MapScreen::Tap("ChestButton");
    MapScreen::Run(1.0f);
    EXPECT_EQ(GameDefine::MAP_BONUS_MOVE, 3);
}

TEST_F(UISelectLevelControllerTest, LevelSixteenShowsTheFingerOnTheChestAndOpensItFree) {
    OpenLevel(16);
    EXPECT_TRUE(MapScreen::Ui().FingerShowing());
    MapScreen::Tap("ChestButton");
    MapScreen::Run(1.0f);
    EXPECT_FALSE(MapScreen::Ui().FingerShowing());
    EXPECT_TRUE(MapScreen::Ui().GiftShowing());
    EXPECT_FALSE(hexpop::GameManager::showRewardBoosterInGame);  // no advert was asked for
}

TEST_F(UISelectLevelControllerTest, BelowLevelSixteenTheChestIsAwayAndTheCoverShowsWithoutAHelper) {
    struct Case {
        int level;
        bool chest, cover;
    };
    // The test map gives level L mode L % 3 + 1: level 5 -> mode 3 (helper from 14), 9 -> mode 1 (from 8).
    for (const Case c : {Case{5, false, true}, Case{9, false, false}, Case{20, true, false}}) {
        SCOPED_TRACE(c.level);
        OpenLevel(c.level);
        EXPECT_EQ(MapScreen::Ui().chestObj->activeSelf(), c.chest);
        EXPECT_EQ(MapScreen::Ui().coverObj->activeSelf(), c.cover);
        // Closed again so the next level's popup opens from the bare map.
        MapScreen::Ui().HidePopupSelectLevel(true);
        MapScreen::Run(1.0f);
    }
}

TEST_F(UISelectLevelControllerTest, TouchesAreHeldBackWhileAPopupOrTheAvatarMoves) {
    EXPECT_FALSE(MapScreen::Ui().IsHaveAnyPopupOrAnimShow());
    // The link's callback reads this field on every call, so the change counts at once, without
    // running a frame.
    map.avatarWalking = true;
    EXPECT_TRUE(MapScreen::Ui().IsHaveAnyPopupOrAnimShow());
    MapScreen::Tap("SettingsButton");
    EXPECT_EQ(MapScreen::Ui().showPopup, Popup::None);  // no settings while the avatar walks
    map.avatarWalking = false;
    OpenLevel(3);
    // Asks through the links object given to the scene builder. The avatar has stopped, so the
    // open popup alone must give the yes.
    EXPECT_TRUE(map.links.isHaveAnyPopupOrAnimShow());
}

TEST(MapSettingsPersist, SwitchesSurviveARestartOnTheSameProfileFile) {
    // Declared outside the inner block so the prefs file outlives the first map.
    test::TempDir dir;
    const auto file = dir / "prefs.sqlite";
    {
        MapScreen map;
        // Must come before Open, so that the settings are read from and written to this file.
        engine::Prefs::Use(engine::SqlitePrefsStore::Open(file));
        map.Open();
        MapScreen::Tap("SettingsButton");
        MapScreen::Run(1.0f);
        ASSERT_EQ(MapScreen::Ui().showPopup, Popup::Settings);
        MapScreen::Tap("SoundFx");
        MapScreen::Tap("Music");
        MapScreen::Tap("ColourMarks");
        EXPECT_TRUE(hexpop::ColourBlindMode::Enabled());
        MapScreen::Tap("Fullscreen");
        EXPECT_TRUE(engine::Device::Fullscreen()) << "asked of the window (none here), and shown as on";
        engine::Device::SetFullscreen(false);
        MapScreen::Tap("Adverts");
        MapScreen::Tap("Statistics");
        MapScreen::Tap("settingsClose");
        MapScreen::Run(1.0f);
        EXPECT_EQ(MapScreen::Ui().showPopup, Popup::None);
    }
    // A second store on the same path stands for the restart: the first map is gone and the values
    // come from the file.
    engine::Prefs::Use(engine::SqlitePrefsStore::Open(file));
    EXPECT_EQ(PlayerData::GetSound(), 0);
    EXPECT_EQ(PlayerData::GetMusic(), 0);
    EXPECT_FALSE(hexpop::UIPopupSettingsMap::SoundOn());
    EXPECT_TRUE(hexpop::ColourBlindMode::Enabled()) << "the colour marks are kept in the profile";
    EXPECT_TRUE(hexpop::Orvo_AdManager::AdsDisabledInSettings());
    EXPECT_FALSE(hexpop::Analytics::Enabled());
    // These switches are reached through static calls, so they are put back for the tests that
    // follow.
    hexpop::Orvo_AdManager::SetAdsDisabledInSettings(false);
    hexpop::Analytics::SetEnabled(true);
    hexpop::ColourBlindMode::SetEnabled(false);
}

TEST(ChestTable, StoredProgressGivesShownProgressAndMoves) {
    using C = hexpop::UISelectLevelController;
    struct Row {
        int stored, shown, moves;
        float width;
    };
    for (const Row r : {Row{0, 1, 3, 50}, Row{1, 2, 5, 300}, Row{2, 3, 7, 590}, Row{3, 3, 7, 590}}) {
        EXPECT_EQ(C::ChestStepFor(r.stored).shownProgress, r.shown) << r.stored;
        EXPECT_EQ(C::ChestStepFor(r.stored).bonusMoves, r.moves) << r.stored;
        // The width follows the shown step, not the stored one: stored 1 shows as step 2, which is
        // 300 wide. Stored 2 and 3 both show step 3 at 590.
        EXPECT_EQ(C::ProgressBarWidth(r.shown), r.width) << r.stored;
    }
    EXPECT_EQ(C::ProgressBarWidth(0), 0);
}

}  // namespace
