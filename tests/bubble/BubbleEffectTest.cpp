/*
 * Checks how area effects choose bubbles on prepared boards and what the fire and bomb effects
 * remove. The list functions share the visited flag on each bubble: a bubble already marked is
 * passed over, and a bubble taken is marked and given a wave number in idHandle. That is why the
 * tests call ClearVisited before a fresh selection and leave it out where one area should respect
 * an earlier one. Order matters too, so lists are compared cell by cell.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bubble/BubbleEffect.h"
#include "bubble/MathUtils.h"
#include "tests/board/BoardTestSupport.h"

using namespace boardtest;
using hexpop::BubbleEffect;

namespace {

std::vector<Vec2> Cells(const std::vector<Bubble*>& bubbles) {
    std::vector<Vec2> cells;
    for (const Bubble* b : bubbles) cells.push_back({b->row, b->col});
    return cells;
}

TEST(BubbleEffect, TwoRingsOfAnEvenRowCellInTableOrderWithTheirWaves) {
    BoardScene scene;
    scene.Build("board_full");
    scene.board->ClearVisited();
    // The last argument is the wave of the inner ring, and the outer ring gets one more. With 3,
    // the first six bubbles get 3 and the next twelve get 4.
    const auto taken = BubbleEffect::GetListNear2Round(*scene.board, 2, 5, 3);
    const std::vector<Vec2> expected = {{1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}, {0, 4}, {0, 5}, {0, 6},
                                        {1, 3}, {1, 6}, {2, 3}, {2, 7}, {3, 3}, {3, 6}, {4, 4}, {4, 5}, {4, 6}};
    EXPECT_EQ(Cells(taken), expected);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(taken[i]->idHandle, i < 6 ? 3 : 4) << i;
        EXPECT_TRUE(taken[i]->visited);
    }
    // At the corner the cells outside the grid are skipped.
    scene.board->ClearVisited();
    EXPECT_EQ(Cells(BubbleEffect::GetListNear2Round(*scene.board, 0, 0, 1)),
              (std::vector<Vec2>{{0, 1}, {1, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 1}}));
}

TEST(BubbleEffect, ABubbleTakenByAnEarlierAreaIsNotTakenAgain) {
    BoardScene scene;
    scene.Build("board_full");
    scene.board->ClearVisited();
    EXPECT_EQ(BubbleEffect::GetListNear1Round(*scene.board, {2, 5}, 1).size(), 6u);
    // The two rings hold 6 + 12 = 18 cells. The six inner ones were marked by the call above, so
    // 12 are left, and the third call finds nothing.
    EXPECT_EQ(BubbleEffect::GetListNear2Round(*scene.board, 2, 5, 1).size(), 12u);
    EXPECT_TRUE(BubbleEffect::GetListNear1Round(*scene.board, {2, 5}, 1).empty());
}

TEST(BubbleEffect, RandomBubblesReturnsEveryCandidateWhenThereAreTooFew) {
    BoardScene scene;
    scene.Build("board_full");
    GameController& board = *scene.board;
    for (int r = 0; r < board.row; ++r) {
        for (int c = 0; c < board.col; ++c) {
            // Marks everything except (3, 2) and (3, 7), so two candidates remain for a draw of
            // three.
            if (Bubble* b = board.At(r, c)) b->visited = !(r == 3 && (c == 2 || c == 7));
        }
    }
    const auto drawn = BubbleEffect::GetRandomBubbles(board, 3, 5);
    EXPECT_EQ(Cells(drawn), (std::vector<Vec2>{{3, 2}, {3, 7}}));
    for (const Bubble* b : drawn) EXPECT_EQ(b->idHandle, 5);

    board.ClearVisited();
    const auto three = BubbleEffect::GetRandomBubbles(board, 3, -1);
    ASSERT_EQ(three.size(), 3u);
    for (const Bubble* b : three) EXPECT_FALSE(b->visited);  // -1 lists without marking
    // The first bubble drawn must not appear a second time in the list.
    EXPECT_EQ(std::count(three.begin(), three.end(), three[0]), 1);
}

TEST(BubbleEffect, StarListTakesEveryVisibleBubbleOfTheColourRowByRow) {
    BoardScene scene;
    scene.Build("board_full");
    scene.board->ClearVisited();
    const auto blues = BubbleEffect::GetListStarBubbles(*scene.board, BubbleColor::Blue, 2);
    ASSERT_FALSE(blues.empty());
    int lastRow = -1;
    for (const Bubble* b : blues) {
        EXPECT_EQ(b->bData.color, BubbleColor::Blue);
        EXPECT_GE(b->row, lastRow);
        lastRow = b->row;
        EXPECT_EQ(b->idHandle, 2);
    }
    // Rows of 11, 10, 11, 10 and 11 cells make 53. Five colours go round ten times with three
    // cells over, so a colour has 10 or 11 bubbles.
    EXPECT_EQ(blues.size(), 11u);  // 5 rows, 53 cells, colours cycling through five
}

TEST(BubbleEffect, FireClearsBothRingsButLeavesTheSpecialsAndItsOwnCell) {
    BoardScene scene;
    scene.Build("board_area");
    GameController& board = *scene.board;
    BubbleEffect::EffectFireBubble(board, 2, 5);
    for (Vec2 special : {Vec2{1, 4}, Vec2{2, 4}, Vec2{0, 5}, Vec2{4, 5}, Vec2{3, 5}}) {
        ASSERT_NE(board.At(special), nullptr) << special.R << "," << special.C;
        EXPECT_TRUE(hexpop::MathUtils::IsSpecialBubble(board.At(special)->type));
    }
    EXPECT_NE(board.At(2, 5), nullptr);
    // Of the 18 ring cells five hold specials, and these are the 13 others.
    for (Vec2 plain : {Vec2{1, 5}, Vec2{2, 6}, Vec2{3, 4}, Vec2{0, 4}, Vec2{0, 6}, Vec2{1, 3}, Vec2{1, 6},
                       Vec2{2, 3}, Vec2{2, 7}, Vec2{3, 3}, Vec2{3, 6}, Vec2{4, 4}, Vec2{4, 6}}) {
        EXPECT_EQ(board.At(plain), nullptr) << plain.R << "," << plain.C;
    }
    EXPECT_NE(board.At(2, 2), nullptr);  // outside the rings

    BubbleEffect::EffectBombBubble(board, 2, 2);
    // (2, 1) and (1, 1) belong to the inner ring of (2, 2) and were untouched by the fire, so only
    // the bomb can have emptied them.
    EXPECT_EQ(board.At(2, 1), nullptr);
    EXPECT_EQ(board.At(1, 1), nullptr);
    EXPECT_NE(board.At(2, 2), nullptr);
}

}  // namespace
