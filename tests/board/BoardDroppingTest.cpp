/*
 * Checks which bubbles hang loose, in what order and with what delay they fall, and what this does
 * to the grid and the counters. FindLooseBubbles only reports them and leaves the grid as it is,
 * CheckAloneBubble takes them off, and DropBubble handles a single one. The tests cut a connection
 * with RemoveBubble and then ask again, since removal alone does not drop what hung below.
 */
#include <gtest/gtest.h>

#include "tests/board/BoardTestSupport.h"

using namespace boardtest;
using Loose = GameController::LooseBubble;

namespace {

// Keeps the order of the input, because the order of falling is part of what is tested. Loose
// bubbles with another fate are left out.
std::vector<std::pair<Vec2, float>> Falls(const std::vector<Loose>& loose) {
    std::vector<std::pair<Vec2, float>> out;
    for (const Loose& l : loose) {
        if (l.fate == Loose::Fate::Fall) out.push_back({l.cell, l.delay});
    }
    return out;
}

void ExpectFalls(const std::vector<Loose>& loose, const std::vector<std::pair<Vec2, float>>& expected) {
    const auto falls = Falls(loose);
    // A failed ASSERT leaves just this helper, not the calling test. It has to come before the
    // loop, which indexes `expected` by the size of `falls`.
    ASSERT_EQ(falls.size(), expected.size());
    for (std::size_t i = 0; i < falls.size(); ++i) {
        EXPECT_EQ(falls[i].first, expected[i].first) << "fall " << i;
        EXPECT_NEAR(falls[i].second, expected[i].second, 1e-6f) << "fall " << i;
    }
}

// Rows 2, 3 and 5 hang from nothing; row 4 hangs from the Gold bubble in row 3.
TEST(BoardDropping, LooseRowsFallLowestFirstOrHighestFirstSixtyMillisecondsApart) {
    BoardScene scene;
    scene.Build("board_drop");
    // Row 4 has no loose bubble: it adds no delay.
    ExpectFalls(scene.board->FindLooseBubbles(true), {{{5, 0}, 0.0f}, {{3, 0}, 0.06f}, {{2, 0}, 0.12f}});
    // The delay follows the place in the falling order, not the row number: row 5 is third here
    // and waits 2 x 0.06 s.
    ExpectFalls(scene.board->FindLooseBubbles(false), {{{2, 0}, 0.0f}, {{3, 0}, 0.06f}, {{5, 0}, 0.12f}});
}

TEST(BoardDropping, TheConnectivityTestTakesLooseBubblesOffTheGridAndCountsThem) {
    BoardScene scene;
    scene.Build("board_drop");
    GameController& board = *scene.board;
    board.exclamationBubbleCount = 4;
    board.CheckAloneBubble({0, 0});
    EXPECT_EQ(scene.At(2, 0), nullptr);
    EXPECT_EQ(scene.At(3, 0), nullptr);
    EXPECT_EQ(scene.At(5, 0), nullptr);
    EXPECT_NE(scene.At(0, 0), nullptr);
    EXPECT_NE(scene.At(4, 6), nullptr);  // held by the Gold bubble
    EXPECT_TRUE(board.gridPath[2][0]);
    // Counts this test alone: it reads 3 here and 1 after the next call. exclamationBubbleCount
    // adds up instead, from 4 to 7.
    EXPECT_EQ(board.dropBubblesCount, 3);
    EXPECT_EQ(board.exclamationBubbleCount, 7);

    // Once the Gold bubble is gone, what hung from it falls in the next test.
    board.RemoveBubble(3, 6, true);
    // Removal also takes the bubble out of the list of its kind, which the connectivity test needs
    // in order to stop treating it as a support.
    EXPECT_TRUE(board.BubblesOf(hexpop::KindList::Gold).empty());
    std::vector<Bubble*> bats;
    board.CheckAloneBubble({0, 0}, bats);
    EXPECT_EQ(scene.At(4, 6), nullptr);
    EXPECT_EQ(board.dropBubblesCount, 1);
    EXPECT_TRUE(bats.empty());
}

TEST(BoardDropping, CuttingAChainDropsEverythingBelowTheCut) {
    BoardScene scene;
    scene.Build("board_drop_chain");
    GameController& board = *scene.board;
    // The whole column is attached until (1, 0) goes, so the falls below come from the cut alone.
    EXPECT_TRUE(board.FindLooseBubbles(true).empty());
    board.RemoveBubble(1, 0, true);
    ExpectFalls(board.FindLooseBubbles(true), {{{4, 0}, 0.0f}, {{3, 0}, 0.06f}, {{2, 0}, 0.12f}});
}

TEST(BoardDropping, TheShotJustPlacedOnlyFallsWhenForced) {
    BoardScene scene;
    scene.Build("board_drop_chain");
    GameController& board = *scene.board;
    // cacheCell names the cell of the shot just placed; DropBubble spares the bubble there unless
    // its last argument is true.
    board.cacheCell = {4, 0};
    Bubble* shot = scene.At(4, 0);
    board.DropBubble(shot, false, false);
    EXPECT_EQ(scene.At(4, 0), shot);
    board.DropBubble(shot, false, true);
    EXPECT_EQ(scene.At(4, 0), nullptr);
    Bubble* other = scene.At(3, 0);
    // A bubble in another cell drops without being forced.
    board.DropBubble(other, true, false);
    EXPECT_EQ(scene.At(3, 0), nullptr);
}

TEST(BoardDropping, RemovingAnEmptyCellDoesNothing) {
    BoardScene scene;
    scene.Build("board_drop_chain");
    const int before = scene.board->GetRemainBubbleCount();
    scene.board->RemoveBubble(0, 5, true);
    // Rows outside the grid are ignored as well, so callers may pass them without a range check.
    scene.board->RemoveBubble(-1, 3, true);
    scene.board->RemoveBubble(99, 3, true);
    EXPECT_EQ(scene.board->GetRemainBubbleCount(), before);
}

}  // namespace
