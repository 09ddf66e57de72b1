/*
 * Runs the level flow against a real result panel but without the level scene: scene loading and
 * the gun reset are replaced by hooks that record the calls. A test sets the static game state,
 * the shots and the player data, calls a start, win, lose or error method, and reads back the
 * panel, the stored data and the recorded loads. Button presses go through scripted pointer input,
 * which needs a frame after each step. Several tests end by calling the quit handler to see
 * whether a life is taken.
 */
#include "ui/PlainLevelFlow.h"

#include <gtest/gtest.h>

#include "engine/backend/EngineModules.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameDefine.h"
#include "foundation/GameState.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "scenes/MainGameUi.h"
#include "scenes/SceneSettings.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "ui/ResultPanel.h"

namespace {

using engine::Object;
using engine::Runtime;
using hexpop::GameDefine;
using hexpop::GameState;
using hexpop::PlayerData;
using hexpop::State;

struct PlainLevelFlowTest : ::testing::Test {
    coretest::RuntimeReset reset;
    foundationtest::FreshGame fresh;
    hexpop::PlainLevelFlow* flow = nullptr;
    hexpop::ResultPanel* panel = nullptr;
    std::vector<std::string> loads;
    int gunResets = 0;

    void SetUp() override {
        engine::InstallEngineModules();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        panel = hexpop::MainGameUi::BuildResultPanel(hexpop::SceneSettings{});
        flow = Object::Create("Flow")->AddComponent<hexpop::PlainLevelFlow>();
        flow->panel = panel;
        // The requested name is only kept, so the flow and the panel stay alive after a button
        // press and the number of requests can be counted.
        flow->loadScene = [this](const std::string& s) { loads.push_back(s); };
        flow->resetGunForEndGame = [this] { ++gunResets; };
        GameState::state = State::Waiting;
        Runtime::RunFrames(1);
    }

    // A finger taps the screen point and the frames run until the tap is over.
    void Tap(engine::Vector2 at) {
        engine::ScriptedInput finger;
        finger.Press(at).Wait(1).Release().Wait(1);
        // Tick comes before the frame, so that the frame sees the pointer state just set. Press
        // and release fall into different frames, and one more frame follows to let the outcome of
        // the release be handled.
        while (!finger.Finished()) {
            finger.Tick();
            Runtime::RunFrames(1);
        }
        Runtime::RunFrames(1);
    }
};

TEST_F(PlainLevelFlowTest, TheLevelStartsAfterTheStartDelay) {
    flow->startDelay = 0.5f;
    flow->ShowStartGame();
    // 0.5 s is 30 frames: after 29 the level must still wait, after 31 it must be running. One
    // frame on either side keeps the check clear of rounding.
    Runtime::RunFrames(29);
    EXPECT_EQ(GameState::state, State::Waiting);
    Runtime::RunFrames(2);
    EXPECT_EQ(GameState::state, State::Ingame);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(PlainLevelFlowTest, AWinRecordsTheResultOnlyWhenItImproves) {
    PlayerData::SetCurrentLevel(3);
    PlayerData::SetNumberRemainBubbles(3, 8);
    // Read before the win, so that the reward is checked as a difference and does not depend on
    // the starting balance.
    const int coins = PlayerData::CurrentCoin();
    // Four shots left are fewer than the 8 stored for level 3, so the record stays while the win
    // still pays its coins.
    GameDefine::NUMBER_SHOTS = 4;
    GameState::state = State::GameWin;
    flow->GameWin();
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(flow->Stars(), 2);
    EXPECT_EQ(PlayerData::GetNumberRemainBubbles(3), 8);  // not lowered
    EXPECT_EQ(PlayerData::BestLevelFinish(), 3);
    EXPECT_EQ(PlayerData::CurrentCoin(), coins + GameDefine::COIN_PER_WIN_LEVEL);
    EXPECT_EQ(gunResets, 1);
    EXPECT_NE(panel->ShownTitle().find("complete"), std::string::npos);
    flow->GameWin();  // once per level
    EXPECT_EQ(PlayerData::CurrentCoin(), coins + GameDefine::COIN_PER_WIN_LEVEL);
}

TEST_F(PlainLevelFlowTest, NextAfterAWinOpensTheFollowingLevelThroughTheButton) {
    PlayerData::SetCurrentLevel(3);
    GameDefine::NUMBER_SHOTS = 7;
    flow->GameWin();
    Runtime::RunFrames(1);
    // The point (500, 470) hits the next button; retry is tapped at (220, 470), the same distance
    // to the left of x 360. Moving the panel's buttons means changing both tests.
    Tap({360 + 140, 640 - 170});
    EXPECT_EQ(PlayerData::CurrentLevel(), 4);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], "MainGame");
}

TEST_F(PlainLevelFlowTest, RetryReloadsTheSameLevel) {
    PlayerData::SetCurrentLevel(2);
    // The state has to be set first: with Ingame, ShowLose shows no panel.
    GameState::state = State::GameOver;
    flow->ShowLose();
    ASSERT_TRUE(panel->IsShown());
    Tap({360 - 140, 640 - 170});
    EXPECT_EQ(PlayerData::CurrentLevel(), 2);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(PlayerData::GetLives(), PlayerData::GetMaxLive() - 1);  // playing a lost level again gives it up
    flow->OnApplicationQuit();                                         // and that level costs one life only
    EXPECT_EQ(PlayerData::GetLives(), PlayerData::GetMaxLive() - 1);
}

TEST_F(PlainLevelFlowTest, AWinIsCreditedToTheLevelPlayedNotTheStoredOne) {
    // The level played comes from this hook, not from the player data. With 10 here and 1 stored,
    // the record, the best level and the title must all name 10, and no entry for level 1 may
    // appear.
    flow->levelPlayed = [] { return 10; };
    PlayerData::SetCurrentLevel(1);  // as another copy of the game could have left it
    GameDefine::NUMBER_SHOTS = 3;
    flow->GameWin();
    EXPECT_EQ(PlayerData::BestLevelFinish(), 10);
    EXPECT_EQ(PlayerData::GetNumberRemainBubbles(10), 3);
    EXPECT_FALSE(PlayerData::HasKey("RemainBubbles_1"));
    EXPECT_NE(panel->ShownTitle().find("Level 10"), std::string::npos);
    flow->OnApplicationQuit();  // a won level costs no life
    EXPECT_EQ(PlayerData::GetLives(), PlayerData::GetMaxLive());
}

TEST_F(PlainLevelFlowTest, ACatalogueThatFailsItsChecksStopsTheLevelWithAnError) {
    // The catalogue is handed to the flow by address and hidden is captured by reference, so both
    // have to outlive the frame and the calls below.
    hexpop::BubbleManager emptyCatalogue;
    emptyCatalogue.SetUp();
    bool hidden = false;
    auto* checked = Object::Create("CheckedFlow")->AddComponent<hexpop::PlainLevelFlow>();
    checked->panel = panel;
    checked->catalogue = &emptyCatalogue;
    checked->hideLevel = [&hidden] { hidden = true; };
    foundationtest::LogCapture quiet;
    // The catalogue is checked within this frame, without a call from the test. From then on the
    // flow counts as ended, so a win records nothing and quitting costs no life.
    Runtime::RunFrames(1);
    EXPECT_TRUE(checked->Ended());
    EXPECT_NE(checked->Error().find("catalogue is incomplete"), std::string::npos) << checked->Error();
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(panel->IsShown());
    checked->GameWin();  // nothing is played, so nothing is recorded
    EXPECT_EQ(PlayerData::BestLevelFinish(), 0);
    checked->OnApplicationQuit();
    EXPECT_EQ(PlayerData::GetLives(), PlayerData::GetMaxLive());
}

TEST_F(PlainLevelFlowTest, TheLastShippedLevelOffersNoNext) {
    // LoadMap is called before levelNums is read, and as a fatal check, because back() on an empty
    // list is undefined.
    ASSERT_TRUE(hexpop::MapLoader::LoadMap());
    const int last = hexpop::MapLoader::levelNums.back();
    EXPECT_TRUE(hexpop::PlainLevelFlow::NextLevelExists(last - 1));
    EXPECT_FALSE(hexpop::PlainLevelFlow::NextLevelExists(last));
    PlayerData::SetCurrentLevel(last);
    flow->GameWin();
    // Next is called directly, without the button: even then the stored level has to stay at the
    // last one and no load may be requested.
    flow->Next();
    EXPECT_EQ(PlayerData::CurrentLevel(), last);
    EXPECT_TRUE(loads.empty());
}

TEST_F(PlainLevelFlowTest, ALossThatWasTakenBackShowsNoPanel) {
    GameState::state = State::Ingame;  // extra moves were given meanwhile
    // The loss is judged by the state at the moment ShowLose runs, not by an earlier finding that
    // the level was lost.
    flow->ShowLose();
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(PlainLevelFlowTest, AnUnreadableLevelShowsWhy) {
    flow->ShowError("Level file Levels/level_99 rejected: the file is missing or unreadable");
    EXPECT_TRUE(panel->IsShown());
    EXPECT_NE(panel->ShownMessage().find("level_99"), std::string::npos);
    // An error counts as an end but not as a win.
    EXPECT_TRUE(flow->Ended());
    EXPECT_FALSE(flow->Won());
}

}  // namespace
