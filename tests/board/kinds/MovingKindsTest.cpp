// The searches and moves of the items and moving kinds that the kind fixtures cannot
// show through shots: a board with no free cell, the clockwise step of a mouse's ring,
// the lists after a bubble's items change.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/kinds/BoardContext.h"
#include "board/kinds/FlowerKinds.h"
#include "board/kinds/ItemKinds.h"
#include "board/kinds/MouseKinds.h"
#include "engine/core/Runtime.h"
#include "tests/board/BoardTestSupport.h"

namespace {

using hexpop::BoardContext;
using hexpop::Bubble;
using hexpop::BubbleColor;
using hexpop::BubbleType;
using hexpop::Vec2;
using hexpop::ItemType;
using hexpop::KindList;

TEST(BatSearch, GivesUpOnABoardWithNoFreeHangingPlace) {
    boardtest::BoardScene scene;
    scene.Build("board_full_with_a_bat");
    BoardContext board(*scene.board);
    scene.board->lowestRowInTurn = 999;
    EXPECT_FALSE(hexpop::item_kind::GetRandomGridEmptyOnScreen(board).has_value());
}

TEST(BatSearch, ABubbleWithNowhereToHangFallsAndItsBatFliesOff) {
    boardtest::BoardScene scene;
    scene.Build("board_full_with_a_bat");
    Bubble* carrier = scene.At(2, 0);
    ASSERT_TRUE(carrier && carrier->movingItem);
    hexpop::Item* bat = carrier->movingItem;
    BoardContext board(*scene.board);
    scene.board->lowestRowInTurn = 999;
    hexpop::item_kind::SendBatsToNewCells(board, std::vector<Bubble*>{carrier});
    EXPECT_EQ(scene.At(2, 0), nullptr);
    EXPECT_EQ(carrier->movingItem, nullptr);
    EXPECT_NE(bat->transform().parent(), carrier->ball);
    EXPECT_EQ(scene.At(2, 1)->bData.color, BubbleColor::Green);  // the rest of the board stays
    engine::Runtime::RunFrames(240);  // the fall and the fly-out end without a fault
}

// Local positions as the board lays cells out (one unit per column, odd rows shifted).
engine::Vector2 PositionOf(Vec2 cell) {
    return {static_cast<float>(cell.C) + (cell.R % 2 != 0 ? 1.0f : 0.5f), -0.8660254f * static_cast<float>(cell.R)};
}

struct RingStep {
    Vec2 centre, from, to;
};

class MouseRingStep : public ::testing::TestWithParam<RingStep> {};

TEST_P(MouseRingStep, MovesEachNeighbourToTheNextCellClockwise) {
    const RingStep step = GetParam();
    const Vec2 to = hexpop::mouse_kind::FindNewGridRotate(step.from, PositionOf(step.from), step.centre,
                                                          PositionOf(step.centre));
    EXPECT_EQ(to.R, step.to.R);
    EXPECT_EQ(to.C, step.to.C);
}

// Round an even-row mouse at (2, 5) and an odd-row mouse at (3, 5):
// left -> up-left -> up-right -> right -> down-right -> down-left -> left.
INSTANTIATE_TEST_SUITE_P(
    EvenAndOddRows, MouseRingStep,
    ::testing::Values(RingStep{{2, 5}, {2, 4}, {1, 4}}, RingStep{{2, 5}, {1, 4}, {1, 5}},
                      RingStep{{2, 5}, {1, 5}, {2, 6}}, RingStep{{2, 5}, {2, 6}, {3, 5}},
                      RingStep{{2, 5}, {3, 5}, {3, 4}}, RingStep{{2, 5}, {3, 4}, {2, 4}},
                      RingStep{{3, 5}, {3, 4}, {2, 5}}, RingStep{{3, 5}, {2, 5}, {2, 6}},
                      RingStep{{3, 5}, {2, 6}, {3, 6}}, RingStep{{3, 5}, {3, 6}, {4, 6}},
                      RingStep{{3, 5}, {4, 6}, {4, 5}}, RingStep{{3, 5}, {4, 5}, {3, 4}},
                      // at the walls the next cell lies outside its row: the bubble falls
                      RingStep{{1, 0}, {2, 0}, {1, -1}}, RingStep{{1, 9}, {0, 10}, {1, 10}}));

TEST(ItemLists, FollowTheItemsOfABubbleThroughSwitchItem) {
    boardtest::BoardScene scene;
    scene.Build("board_items_and_mouse");
    hexpop::GameController& board = *scene.board;
    board.SwitchItem(1, 3, BubbleType::Normal, BubbleColor::Green, ItemType::Frog, false);
    EXPECT_EQ(board.BubblesOf(KindList::Frog).size(), 1u);
    board.SwitchItem(1, 3, BubbleType::Normal, BubbleColor::Red, ItemType::CrabType_2, false);
    EXPECT_TRUE(board.BubblesOf(KindList::Frog).empty()) << "the crab took the frog's slot";
    EXPECT_EQ(board.BubblesOf(KindList::Crab).size(), 1u);
    board.SwitchItem(1, 3, BubbleType::Normal, BubbleColor::Red, ItemType::None, true);
    EXPECT_TRUE(board.BubblesOf(KindList::Crab).empty());
    board.SwitchItem(1, 3, BubbleType::Normal, BubbleColor::Red, ItemType::SwitchOff, false);
    EXPECT_EQ(board.BubblesOf(KindList::Switch).size(), 1u);
}

TEST(ItemLists, ACrabWhoseBubbleBurstsJumpsOffAndLeavesItsList) {
    boardtest::BoardScene scene;
    scene.Build("board_items_and_mouse");
    hexpop::GameController& board = *scene.board;
    board.SwitchItem(1, 3, BubbleType::Normal, BubbleColor::Green, ItemType::CrabType_1, false);
    Bubble* carrier = scene.At(1, 3);
    hexpop::Item* crab = carrier->movingItem;
    ASSERT_TRUE(crab);
    carrier->Effect(false, 0);
    board.RemoveBubble(1, 3, true);
    EXPECT_TRUE(board.BubblesOf(KindList::Crab).empty());
    EXPECT_EQ(carrier->movingItem, nullptr);
    EXPECT_TRUE(crab->gameObject().activeSelf()) << "the crab is still on its way down";
    engine::Runtime::RunFrames(120);
    EXPECT_FALSE(crab->transform().parent() == carrier->ball);
}

}  // namespace

namespace {

TEST(MouseTurn, CarriesTheFlyingTargetsCellRoundWithItsRing) {
    boardtest::BoardScene scene;
    scene.Build("board_mouse_beside_the_target");
    // The target stands in the empty cell down-right of the mouse at (2, 5).
    scene.board->currentGrid = {3, 5};
    // Where the target stands once the mice have turned, before it flies on by itself.
    Vec2 afterTurn{-1, -1};
    scene.board->onTurnStep = [&](const char* step) {
        if (std::string(step) == "TurnBasedKinds") afterTurn = scene.board->currentGrid;
    };
    scene.Shoot({1, 9}, BubbleColor::Pink);
    ASSERT_GT(scene.RunUntilFree(), 0);
    engine::Runtime::RunFrames(60);
    EXPECT_EQ(afterTurn.R, 3);
    EXPECT_EQ(afterTurn.C, 4) << "down-right turns to down-left";
    EXPECT_EQ(scene.At(2, 4)->bData.color, BubbleColor::Purple) << "the ring turned with it";
}

}  // namespace

namespace {

TEST(FlowerLeaves, AShotThatStaysBesideAFlowerGrowsItsLeafAtOnce) {
    boardtest::BoardScene scene;
    scene.Build("board_flower_top_row");
    Bubble* flower = scene.At(0, 5);
    ASSERT_TRUE(flower && flower->type == BubbleType::Hang7);
    BoardContext board(*scene.board);
    ASSERT_TRUE(board.Insert(1, 5, 1));  // a red shot below the flower's right side
    Bubble* shot = scene.At(1, 5);
    ASSERT_NE(shot, nullptr);
    hexpop::flower_kind::ReactToInsert(board, {1, 5}, scene.board->GetListBubblesNearCell(Vec2{1, 5}, 0));
    EXPECT_EQ(shot->bubbleHang7, flower);
    EXPECT_NE(std::find(flower->hang7Leaves.begin(), flower->hang7Leaves.end(), shot), flower->hang7Leaves.end());
}

}  // namespace
