/*
 * Checks the lists a board keeps of its bubbles by tracked kind and by carried item. The tests
 * compare Bubble pointers, so both the identity and the order of the entries matter. After the
 * initial build, cells are switched in place or removed, and the lists have to follow each change.
 */
#include <gtest/gtest.h>

#include "board/kinds/KindIndex.h"
#include "tests/board/BoardTestSupport.h"

using namespace boardtest;
using hexpop::ItemType;
using hexpop::KindList;

namespace {

TEST(KindIndex, TheBoardListsEachTrackedKindAndItemInTheOrderItArrived) {
    BoardScene scene;
    scene.Build("board_kind_index");
    const GameController& board = *scene.board;
    EXPECT_EQ(board.BubblesOf(KindList::AddStep5), (std::vector<Bubble*>{scene.At(0, 1), scene.At(0, 3)}));
    EXPECT_EQ(board.BubblesOf(KindList::Gold), std::vector<Bubble*>{scene.At(0, 0)});
    EXPECT_EQ(board.BubblesOf(KindList::Sky), std::vector<Bubble*>{scene.At(0, 4)});
    EXPECT_EQ(board.BubblesOf(KindList::Hang7), std::vector<Bubble*>{scene.At(0, 5)});
    EXPECT_EQ(board.BubblesOf(KindList::Frog), std::vector<Bubble*>{scene.At(0, 2)});
    EXPECT_TRUE(board.BubblesOf(KindList::Plaster).empty());
}

TEST(KindIndex, ABubbleConvertedInPlaceMovesFromItsOldKindsListToItsNewOne) {
    BoardScene scene;
    scene.Build("board_kind_index");
    GameController& board = *scene.board;
    // Both pointers are taken before the switches, so the later checks can tell a converted bubble
    // from a replaced one.
    Bubble* first = scene.At(0, 1);
    Bubble* gold = scene.At(0, 0);

    board.SwitchItem(0, 1, BubbleType::Plaster, BubbleColor::None, ItemType::None, false);
    board.SwitchItem(0, 0, BubbleType::Normal, BubbleColor::Red, ItemType::None, false);

    EXPECT_EQ(board.BubblesOf(KindList::AddStep5), std::vector<Bubble*>{scene.At(0, 3)});
    EXPECT_EQ(board.BubblesOf(KindList::Plaster), std::vector<Bubble*>{first});
    EXPECT_TRUE(board.BubblesOf(KindList::Gold).empty());  // no longer an anchor
    // The same object still fills the cell, so it left the Gold list by changing kind, not by
    // being removed.
    EXPECT_EQ(scene.At(0, 0), gold);

    // Converting back puts it at the end of its list: the order is that of arrival.
    board.SwitchItem(0, 1, BubbleType::AddStep5, BubbleColor::Blue, ItemType::None, false);
    // The list went from (0,1), (0,3) to (0,3) alone, and now reads (0,3), (0,1).
    EXPECT_EQ(board.BubblesOf(KindList::AddStep5), (std::vector<Bubble*>{scene.At(0, 3), first}));
}

TEST(KindIndex, ItemsJoinAndLeaveWithTheirSlotAndEveryListForgetsABubbleThatLeavesTheGrid) {
    BoardScene scene;
    scene.Build("board_kind_index");
    GameController& board = *scene.board;
    Bubble* frog = scene.At(0, 2);

    board.SwitchItem(0, 2, BubbleType::Normal, BubbleColor::Blue, ItemType::Grass, true);
    EXPECT_TRUE(board.BubblesOf(KindList::Frog).empty());  // the frog went back with the old items
    // Item lists hold the bubble that carries the item, so the same pointer goes from Frog to
    // Grass.
    EXPECT_EQ(board.BubblesOf(KindList::Grass), std::vector<Bubble*>{frog});

    // One removal tests a list joined through an item, the other a list joined through the
    // bubble's own kind.
    board.RemoveBubble(0, 2, true);
    board.RemoveBubble(0, 3, true);
    EXPECT_TRUE(board.BubblesOf(KindList::Grass).empty());
    EXPECT_EQ(board.BubblesOf(KindList::AddStep5), std::vector<Bubble*>{scene.At(0, 1)});
}

}  // namespace
