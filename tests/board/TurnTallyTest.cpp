/*
 * Checks the record a board keeps of what a turn removed and what it changed in place. Removals
 * are counted by reason, kind and colour together, while conversions form a list with the old and
 * new values. Each test builds a scene, clears the tally so that only its own actions count, then
 * plays a shot to its end or calls the board directly.
 */
#include <gtest/gtest.h>

#include "tests/board/BoardTestSupport.h"

using namespace boardtest;
using hexpop::RemovalReason;
using hexpop::TurnTally;

namespace {

// A combination that was never recorded has no entry and reads as 0.
int Count(const TurnTally& tally, RemovalReason reason, BubbleType type, BubbleColor color) {
    auto it = tally.removed().find({reason, type, color});
    return it == tally.removed().end() ? 0 : it->second;
}

TEST(TurnTally, ABurstGroupAndWhatFellAfterItAreCountedApart) {
    BoardScene scene;
    scene.Build("scene/drop");
    // Read before the shot, because this bubble has left its cell by the time the counts are
    // checked.
    const BubbleColor hanging = scene.At(1, 0)->bData.color;
    scene.board->turnTally.Clear();
    scene.Shoot({0, 2}, BubbleColor::Blue);
    ASSERT_GT(scene.RunUntilFree(), 0);
    const TurnTally& tally = scene.board->turnTally;
    // The shot and the two blues beside it burst; the two bubbles hanging from them fall.
    EXPECT_EQ(Count(tally, RemovalReason::Burst, BubbleType::Normal, BubbleColor::Blue), 3);
    EXPECT_EQ(tally.Total(RemovalReason::Burst), 3);
    EXPECT_EQ(Count(tally, RemovalReason::Dropped, BubbleType::Normal, hanging), 2);
    EXPECT_EQ(tally.Total(RemovalReason::Dropped), 2);
    EXPECT_EQ(tally.Total(RemovalReason::Effect), 0);
    EXPECT_TRUE(tally.conversions().empty());
}

TEST(TurnTally, AnInPlaceChangeOfColourOrKindIsAConversionAndNoChangeIsNot) {
    BoardScene scene;
    scene.Build("board_match_three");
    GameController& board = *scene.board;
    board.turnTally.Clear();
    board.SwitchItem(0, 0, BubbleType::Normal, BubbleColor::Red, hexpop::ItemType::None, false);
    board.SwitchItem(0, 4, BubbleType::Normal, BubbleColor::Red, hexpop::ItemType::None, false);  // red already
    // Must stop the test on failure, since the next line indexes element 0.
    ASSERT_EQ(board.turnTally.conversions().size(), 1u);
    const TurnTally::Conversion& c = board.turnTally.conversions()[0];
    EXPECT_EQ(c.cell, Vec2(0, 0));
    EXPECT_EQ(c.fromColor, BubbleColor::Yellow);
    EXPECT_EQ(c.toColor, BubbleColor::Red);
    EXPECT_EQ(c.toType, BubbleType::Normal);
}

TEST(TurnTally, ARemovalWithoutAReasonCountsAsAnEffect) {
    BoardScene scene;
    scene.Build("board_match_three");
    GameController& board = *scene.board;
    board.turnTally.Clear();
    board.RemoveBubble(0, 3, true);
    board.RemoveBubble(0, 3, true);  // the cell is empty now: nothing more to count
    EXPECT_EQ(Count(board.turnTally, RemovalReason::Effect, BubbleType::Normal, BubbleColor::Yellow), 1);
    // This is the number of distinct keys, not of bubbles: a double count would show only in the
    // check above.
    EXPECT_EQ(board.turnTally.removed().size(), 1u);
}

}  // namespace
