/*
 * Runs a UITopController through whole rounds in two modes and checks the number on screen, the
 * game state and the callbacks it fires. Each test begins with Start, which writes the mode, goal
 * and state into statics, builds the component with counting callbacks and runs one frame. The
 * test then feeds progress through CollectTarget or UpdateTargetCount and steps the clock with
 * RunFrames. The fixture's counters separate effects that come at once from those that wait for a
 * flight or a delay.
 */
#include "ui/UITopController.h"

#include <gtest/gtest.h>

#include "engine/backend/EngineModules.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/StaticState.h"
#include "tests/engine/core/CoreTestSupport.h"
#include "tests/helpers/LogCapture.h"

namespace {

using engine::Object;
using engine::Runtime;
using hexpop::GameManager;
using hexpop::GameState;
using hexpop::ModeGame;
using hexpop::State;

struct UITopTest : ::testing::Test {
    coretest::RuntimeReset reset;
    hexpop::UITopController* top = nullptr;
    Object* target = nullptr;
    int clears = 0;
    int wins = 0;
    int aimResets = 0;
    int returned = 0;
    std::string shown;

    // Called by each test instead of a SetUp, because mode and goal differ. The static reset comes
    // before the mode, goal and state are written, so it cannot undo them, and the callbacks are
    // in place before the first frame runs.
    void Start(ModeGame mode, int count) {
        hexpop::ResetAllStaticState();
        engine::InstallEngineModules();
        GameManager::eMode = mode;
        GameManager::countTarget = count;
        GameState::state = State::Ingame;
        target = Object::Create("TargetPoint");
        target->transform().SetPosition({5.5f, 15, 0});
        top = Object::Create("UITop")->AddComponent<hexpop::UITopController>();
        top->targetTr = &target->transform();
        top->clearAll = [this] { ++clears; };
        top->gameWin = [this] { ++wins; };
        top->resetDirectLineFinishGame = [this] { ++aimResets; };
        // Only counts the hand-back and leaves the object alone, so a test can still read the
        // buddy's position after it has landed.
        top->returnToPool = [this](Object*) { ++returned; };
        top->targetCountTxt = [this](const std::string& s) { shown = s; };
        Runtime::RunFrames(1);
    }
    void TearDown() override { hexpop::ResetAllStaticState(); }
};

TEST_F(UITopTest, AGoalIconThatIsNotShippedFallsBackToOneThatIs) {
    Start(ModeGame::FreeTheBuddies, 1);
    hexpop::BubbleManager catalogue;
    // All three entries carry the same unregistered name, so the fallback is needed whichever
    // entry is looked up.
    catalogue.targetIcons = {"Test/not_shipped", "Test/not_shipped", "Test/not_shipped"};
    engine::SpritePtr buddy = engine::Sprite::FromTexture(engine::Texture::Create(2, 2, "buddy"));
    engine::SpriteLibrary::Register("Test/buddy", buddy);
    auto* icon = Object::Create("Icon")->AddComponent<engine::Image>();
    top->bubbleManager = &catalogue;
    top->targetIcon = icon;
    top->fallbackTargetIcons = {"Test/buddy"};
    top->SetTargetCount();
    EXPECT_EQ(icon->sprite(), buddy);
    // Drops the sprite registered above so that it does not stay in the shared library for later
    // tests.
    engine::SpriteLibrary::Clear();
}

TEST_F(UITopTest, StartShowsTheWholeGoal) {
    Start(ModeGame::FreeTheBuddies, 3);
    EXPECT_EQ(top->targetTotal, 3);
    EXPECT_EQ(top->ShownCount(), 3);
    EXPECT_EQ(shown, "3");
    EXPECT_EQ(hexpop::UITopController::Instance, top);
}

TEST_F(UITopTest, BuddyCountOnScreenDropsWhenTheBuddyArrives) {
    Start(ModeGame::FreeTheBuddies, 2);
    Object* buddy = Object::Create("Buddy");
    buddy->transform().SetPosition({2, 6, 0});
    top->CollectTarget(buddy);
    // The two counts part here: targetCurrent falls from 2 to 1 on collection, while ShownCount
    // stays at 2 until the flight ends.
    EXPECT_EQ(top->targetCurrent, 1);
    EXPECT_EQ(top->ShownCount(), 2);  // still flying
    EXPECT_EQ(GameState::state, State::Ingame);
    Runtime::RunFrames(60 * 3);
    EXPECT_EQ(top->ShownCount(), 1);
    EXPECT_EQ(returned, 1);
    // It ended at the top bar.
    EXPECT_NEAR(engine::Vector3::Distance(buddy->transform().position(), target->transform().position()), 0, 1e-3f);
}

TEST_F(UITopTest, ABuddyWithNothingToFlyCountsOnScreenAtOnce) {
    Start(ModeGame::FreeTheBuddies, 2);
    top->CollectTarget(nullptr);
    EXPECT_EQ(top->ShownCount(), 1);
    top->CollectTarget(nullptr);
    EXPECT_EQ(top->ShownCount(), 0);
    EXPECT_EQ(GameState::state, State::GameWin);
    EXPECT_EQ(clears, 1);
    // The win callback follows the clear by one second; 62 frames are that second at 60 frames per
    // second plus two to spare.
    Runtime::RunFrames(62);
    EXPECT_EQ(wins, 1);
}

TEST_F(UITopTest, LastBuddyWinsAtOnceAndTheWinFlowFollowsItsArrival) {
    Start(ModeGame::FreeTheBuddies, 1);
    test::LogCapture log;
    Object* buddy = Object::Create("Buddy");
    top->CollectTarget(buddy);
    EXPECT_EQ(GameState::state, State::GameWin);
    EXPECT_EQ(aimResets, 1);
    // An ASSERT, since calling back() on an empty list would be undefined.
    ASSERT_FALSE(log.infos.empty());
    EXPECT_EQ(log.infos.back(), "Game Win!!!");
    Runtime::RunFrames(60 * 3);  // flight: 0.75 s + at least 1 s; clear at arrival
    EXPECT_EQ(clears, 1);
    // The arrival falls late enough within the 180 frames that the clear has fired but the
    // one-second wait for the win has not yet run out.
    EXPECT_EQ(wins, 0);
    Runtime::RunFrames(62);
    EXPECT_EQ(wins, 1);
}

TEST_F(UITopTest, ClearModeCountsAtOnceAndWinsOnceAtZero) {
    Start(ModeGame::ClearAllBubbles, 40);
    top->UpdateTargetCount(12);
    EXPECT_EQ(top->ShownCount(), 12);
    EXPECT_EQ(GameState::state, State::Ingame);
    top->UpdateTargetCount(0);
    EXPECT_EQ(GameState::state, State::GameWin);
    EXPECT_EQ(clears, 1);
    top->UpdateTargetCount(0);  // the final clear reports 0 again
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(aimResets, 1);
    // 59 frames stop just short of the one-second delay and 3 more pass it, so the pair pins the
    // delay from both sides. The 120 frames after that show that the win is not repeated.
    Runtime::RunFrames(59);
    EXPECT_EQ(wins, 0);
    Runtime::RunFrames(3);
    EXPECT_EQ(wins, 1);
    Runtime::RunFrames(120);
    EXPECT_EQ(wins, 1);
}

TEST_F(UITopTest, ReachingTheGoalAfterTheLastMoveStillWins) {
    // The lose popup waits 1 s for the state to stay GameOver; the goal reached meanwhile wins.
    Start(ModeGame::ClearAllBubbles, 5);
    // Sets the lost state by hand, so the goal is reached from GameOver and not from Ingame.
    GameState::state = State::GameOver;
    top->UpdateTargetCount(0);
    EXPECT_EQ(GameState::state, State::GameWin);
}

}  // namespace
