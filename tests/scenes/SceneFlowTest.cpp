/*
 * Drives whole scene changes frame by frame, from loading through home and map into a level, and
 * checks which scene becomes active and which levels start. Each test builds a MapScreen, requests
 * a scene, taps buttons by name and runs frames until the expected state is reached. Whether the
 * first-open flag was stored before launch decides where Home's play button leads: straight into
 * level one, or to the map.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "presentation/LoadingManager.h"
#include "tests/levelmap/MapScreenSupport.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/UIHomeController.h"
#include "ui/UITestLevel.h"

namespace {

using hexpop::PlayerData;
using maptest::MapScreen;

// Frames until the named scene is the active one; -1 when it never is.
int RunUntilScene(const std::string& name, int maxFrames = 900) {
    // The name is checked before a frame runs, so an already active scene gives 0; with maxFrames
    // 10 the checks come after 0 to 10 frames.
    for (int frame = 0; frame <= maxFrames; ++frame) {
        if (engine::SceneManager::ActiveSceneName() == name) return frame;
        engine::Runtime::RunFrames(1);
    }
    return -1;
}

// A failed ASSERT leaves only this helper, not the calling test. Home must be active first,
// because the loop reads the controller's Instance.
void RunUntilHomeIsReady() {
    ASSERT_GE(RunUntilScene("Home"), 0);
    for (int i = 0; i < 600 && !hexpop::UIHomeController::Instance->IntroDone(); ++i) engine::Runtime::RunFrames(1);
    ASSERT_TRUE(hexpop::UIHomeController::Instance->IntroDone());
}

TEST(SceneFlow, AFirstLaunchGoesFromLoadingThroughHomeStraightIntoLevelOne) {
    MapScreen flow;
    engine::SceneManager::LoadScene("Loading");
    RunUntilHomeIsReady();
    EXPECT_FALSE(PlayerData::IsFirstTimeOpenApp());  // the flag is stored at once
    MapScreen::Tap("PlayButton");
    flow.WaitForLevel();
    ASSERT_EQ(flow.levelsStarted.size(), 1u);
    EXPECT_EQ(flow.levelsStarted[0], 1);
}

TEST(SceneFlow, ALaterLaunchGoesFromHomeToTheMapAndItsPopupPlaysTheLevel) {
    MapScreen flow;
    PlayerData::SetFirstTimeOpenApp();
    engine::SceneManager::LoadScene("Loading");
    RunUntilHomeIsReady();
    MapScreen::Tap("PlayButton");
    ASSERT_GE(RunUntilScene("SelectLevel"), 0);
    engine::Runtime::RunFrames(30);
    EXPECT_FALSE(hexpop::LoadingManager::Instance->IsShowing() &&
                 hexpop::LoadingManager::Instance->IsLoading());  // the map lifted the screen
    MapScreen::Ui().ShowPopupSelectLevel(4, true);
    MapScreen::Run(0.7f);
    MapScreen::Tap("PlayButton");
    flow.WaitForLevel();
    ASSERT_EQ(flow.levelsStarted.size(), 1u);
    EXPECT_EQ(flow.levelsStarted[0], 4);
}

TEST(SceneFlow, AMenuSceneIsNeverSwitchedToBeforeTheLoadingScreenHasShownItsSecond) {
    MapScreen flow;
    hexpop::LoadingManager::ChangeScene("SelectLevel");
    ASSERT_TRUE(hexpop::LoadingManager::Instance);
    // Both counts are frames: after 60 + 60 - 2 = 118 the switch must not have happened, and the
    // next checks accept it after 118 to 128.
    const int fadeIn = 60, minimum = 60;
    engine::Runtime::RunFrames(fadeIn + minimum - 2);
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "SelectLevel");
    EXPECT_GE(RunUntilScene("SelectLevel", 10), 0);
}

TEST(SceneFlow, ASecondChangeWhileOneLoadsIsIgnored) {
    MapScreen flow;
    hexpop::LoadingManager::ChangeScene("SelectLevel");
    engine::Runtime::RunFrames(5);
    hexpop::LoadingManager::ChangeScene("MainGame");
    ASSERT_GE(RunUntilScene("SelectLevel"), 0);
    // Long enough for a postponed MainGame change to come through, so an empty list shows that the
    // second request was dropped.
    engine::Runtime::RunFrames(200);
    EXPECT_TRUE(flow.levelsStarted.empty());
}

}  // namespace

namespace {

TEST(SceneFlow, TheLevelPickerRefusesWhatIsNoLevelAndGoesIntoOneThatIs) {
    MapScreen flow;
    engine::SceneManager::LoadScene("TestLevel");
    engine::Runtime::RunFrames(2);
    auto* picker = engine::Object::FindObjectOfType<hexpop::UITestLevel>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->text->text(), "Level 1");
    picker->input->SetText("3299");  // past the last level file
    MapScreen::Tap("PlayButton");
    engine::Runtime::RunFrames(200);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "TestLevel");
    EXPECT_FALSE(picker->message->text().empty());
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);

    // The same picker can be used again because the refused number left its scene active.
    picker->input->SetText("7");
    MapScreen::Tap("PlayButton");
    flow.WaitForLevel();
    ASSERT_EQ(flow.levelsStarted.size(), 1u);
    EXPECT_EQ(flow.levelsStarted[0], 7);
}

}  // namespace
