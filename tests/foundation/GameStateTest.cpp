/*
 * Checks the game's static state and the tables that turn enum values into names and back. The
 * state lives in static members shared by the whole process, so each state test holds a FreshGame
 * that restores the start values before and after it. The resets differ in reach: ResetData clears
 * one level attempt, ResetVideoFlag clears three flags, and ResetAllStaticState brings back the
 * start values. The tests set fields first and then check what a reset cleared and, for the
 * narrower two, what it left alone.
 */
#include <gtest/gtest.h>

#include "foundation/EnumNames.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "tests/foundation/FoundationTestSupport.h"

using namespace hexpop;

namespace {

struct GameStateTest : ::testing::Test {
    foundationtest::FreshGame fresh;
};

// Each field gets a value other than its start value first. Otherwise a field that was never
// reset, or one reset by mistake, would look right.
TEST_F(GameStateTest, ResetDataClearsOneLevelAttemptAndNothingElse) {
    GameManager::countTarget = 4;
    GameManager::loseNumberCount = 2;
    GameManager::NEXT_LEVEL = true;
    GameManager::HELP_GAME = true;
    GameManager::UNLOCK_NEW_LEVEL = true;
    GameManager::showRetryVideo = true;
    // False is the changed value here, because this flag starts out true.
    GameManager::FIRST_GAME_PLAY = false;
    GameManager::FIRST_OPEN = true;
    GameManager::eMode = ModeGame::ClearAllBubbles;
    GameManager::winNumberCount = 3;

    GameManager::ResetData();

    EXPECT_EQ(GameManager::countTarget, 0);
    EXPECT_EQ(GameManager::loseNumberCount, 0);
    EXPECT_FALSE(GameManager::NEXT_LEVEL);
    EXPECT_FALSE(GameManager::HELP_GAME);
    EXPECT_FALSE(GameManager::UNLOCK_NEW_LEVEL);
    // Untouched by this reset: they carry over from one level to the next.
    EXPECT_TRUE(GameManager::showRetryVideo);
    EXPECT_FALSE(GameManager::FIRST_GAME_PLAY);
    EXPECT_TRUE(GameManager::FIRST_OPEN);
    EXPECT_EQ(GameManager::eMode, ModeGame::ClearAllBubbles);
    EXPECT_EQ(GameManager::winNumberCount, 3);
}

TEST_F(GameStateTest, ResetVideoFlagClearsOnlyTheThreeVideoFlags) {
    GameManager::showRetryVideo = true;
    GameManager::showReFillVideo = true;
    GameManager::showRewardBoosterInGame = true;
    // Set only to show that this reset leaves the lose count alone, although ResetData clears it.
    GameManager::loseNumberCount = 2;
    GameManager::ResetVideoFlag();
    EXPECT_FALSE(GameManager::showRetryVideo);
    EXPECT_FALSE(GameManager::showReFillVideo);
    EXPECT_FALSE(GameManager::showRewardBoosterInGame);
    EXPECT_EQ(GameManager::loseNumberCount, 2);
}

TEST_F(GameStateTest, SuccessStreakNeverPassesSix) {
    // The count starts a process at 1, so it is set to 0 here. Twenty shots then have to stop at
    // 6.
    GameDefine::NUMBER_SUCCESS = 0;
    for (int i = 0; i < 20; ++i) GameDefine::AddSuccessShot();
    EXPECT_EQ(GameDefine::NUMBER_SUCCESS, 6);
}

TEST_F(GameStateTest, BottomViewRowRisesFromItsCurrentValueUpToFourteen) {
    // The argument is added to the current value: 10 + 3 gives 13. The second call would reach 16
    // and is held at 14. Calls add up because nothing sets the row back between them.
    GameDefine::RaiseBottomViewRow(3);
    EXPECT_EQ(GameDefine::MAX_BOTTOM_VIEW_ROW, 13);
    GameDefine::RaiseBottomViewRow(3);  // the next level start on the same thin screen
    EXPECT_EQ(GameDefine::MAX_BOTTOM_VIEW_ROW, 14);
}

TEST_F(GameStateTest, ResetAllStaticStateRestoresProcessStartValues) {
    GameDefine::ROW = 30;
    GameDefine::NUMBER_SUCCESS = 6;
    GameDefine::SCREEN_TOP = 12.75f;
    GameDefine::MAX_BOTTOM_VIEW_ROW = 14;
    GameManager::FIRST_GAME_PLAY = false;
    GameManager::eMode = ModeGame::HelpGhostBuddied;
    // The two overloads are chosen by enum type and set separate values, so both have to be
    // restored.
    GameState::SetState(State::GameOver);
    GameState::SetState(StateIngame::Wait);

    ResetAllStaticState();

    EXPECT_EQ(GameDefine::ROW, 0);
    EXPECT_EQ(GameDefine::NUMBER_SUCCESS, 1);
    EXPECT_FLOAT_EQ(GameDefine::SCREEN_TOP, 13.75f);
    EXPECT_EQ(GameDefine::MAX_BOTTOM_VIEW_ROW, 10);
    EXPECT_TRUE(GameManager::FIRST_GAME_PLAY);
    EXPECT_EQ(GameManager::eMode, ModeGame::FreeTheBuddies);
    EXPECT_EQ(GameState::GetState(), State::Home);
    EXPECT_EQ(GameState::GetStateIngame(), StateIngame::Free);
}

// Names are what catalogue files and log lines carry: each must lead back to its value.
TEST(EnumNamesTest, EveryNameParsesBackToItsValue) {
    // Walks through numbers rather than a list of names, so a value added within this range is
    // covered without changing the test. Numbers that have no name give "?" and are skipped.
    for (int v = 0; v <= 200; ++v) {
        auto type = static_cast<BubbleType>(v);
        if (ToString(type) != "?") {
            EXPECT_EQ(ParseBubbleType(ToString(type)), type) << v;
        }
        auto audio = static_cast<TypeAudio>(v);
        if (ToString(audio) != "?") {
            EXPECT_EQ(ParseTypeAudio(ToString(audio)), audio) << v;
        }
        auto pool = static_cast<PoolItem>(v);
        if (ToString(pool) != "?") {
            EXPECT_EQ(ParsePoolItem(ToString(pool)), pool) << v;
        }
    }
    // The loop would also pass if every value gave "?", so a few names are checked outright.
    EXPECT_EQ(ToString(BubbleType::StepBubble), "StepBubble");
    EXPECT_EQ(ToString(BubbleType::None), "None");
    EXPECT_EQ(ToString(static_cast<BubbleType>(47)), "?");
    EXPECT_EQ(ToString(PoolItem::BubbleRandom), "BubbleRandom");
    EXPECT_EQ(ToString(TypeAudio::Eff_MagicHat), "Eff_MagicHat");
    // The spelling is part of the data format: this exact text has to parse.
    EXPECT_EQ(ParseItemType("RadnomCrab"), ItemType::RadnomCrab);
    // An unknown name gives an empty optional, so a caller can tell it from a real colour.
    EXPECT_FALSE(ParseBubbleColor("Orange").has_value());
}

}  // namespace
