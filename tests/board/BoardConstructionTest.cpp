/*
 * Builds boards from fixture levels and checks the result: grid size, cell positions, free-cell
 * flags, target count and first shot colour, then insertion, removal and growth by a row. A test
 * owns a BoardScene whose Build wakes the board and runs one frame, so the assertions meet a
 * finished board. Row count and target count are also read from the statics of GameDefine and
 * GameManager, which are not tied to one board object, so they have to be read after the Build
 * they belong to.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "tests/board/BoardTestSupport.h"

using namespace boardtest;
using hexpop::GameDefine;
using hexpop::GameManager;
using hexpop::MapBubbleData;

namespace {

TEST(BoardConstruction, TwelveLevelRowsMakeThirteenGridRowsWithAnEmptyLastRow) {
    BoardScene scene;
    scene.Build("board_twelve_rows");
    GameController& board = *scene.board;
    ASSERT_TRUE(board.levelLoaded());
    EXPECT_EQ(board.row, 13);
    EXPECT_EQ(board.col, 11);
    EXPECT_EQ(GameDefine::ROW, 13);
    EXPECT_TRUE(board.IsEmptyRow(12));
    EXPECT_FALSE(board.IsEmptyRow(11));
    // minRow is the index of the lowest occupied row, not a count: row 12 is empty, so it is 11.
    EXPECT_EQ(board.minRow, 11);
    // The space is measured from the last occupied row, so the empty row 12 plays no part in it.
    EXPECT_EQ(board.GetSpaceToMove(), GameDefine::MAX_BOTTOM_VIEW_ROW - 1 - 11);
    // 12 edge bubbles, one buddy, one more in the last row.
    EXPECT_EQ(board.GetRemainBubbleCount(), 14);
    EXPECT_EQ(GameManager::countTarget, 1);  // FreeTheBuddies counts the buddies
}

// Indices 0 and 1 are the cells below, 2 and 3 the same row, 4 and 5 the cells above, left before
// right. An even row touches columns c - 1 and c of the rows next to it, an odd row c and c + 1:
// (2, 5) meets (3, 4) and (3, 5), while (1, 9) meets (2, 9) and (2, 10). Cells outside the grid
// are skipped but keep their index, so (0, 0) reports just 1 and 3.
TEST(BoardConstruction, NeighboursFollowTheFixedOrderAndStayInsideTheGrid) {
    BoardScene scene;
    scene.Build("board_twelve_rows");
    struct Case {
        Vec2 cell;
        std::vector<std::pair<Vec2, int>> expected;  // neighbour and its index
    };
    const Case cases[] = {
        {{0, 0}, {{{1, 0}, 1}, {{0, 1}, 3}}},
        {{1, 9}, {{{2, 9}, 0}, {{2, 10}, 1}, {{1, 8}, 2}, {{1, 10}, 3}, {{0, 9}, 4}, {{0, 10}, 5}}},
        {{2, 5}, {{{3, 4}, 0}, {{3, 5}, 1}, {{2, 4}, 2}, {{2, 6}, 3}, {{1, 4}, 4}, {{1, 5}, 5}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<Vec2, int>> seen;
        scene.board->ForEachNeighbour(c.cell.R, c.cell.C, [&](int r, int col, int i) { seen.push_back({{r, col}, i}); });
        // Comparing whole vectors checks the order of the calls as well as the cells.
        EXPECT_EQ(seen, c.expected) << "around (" << c.cell.R << ", " << c.cell.C << ")";
    }
}

TEST(BoardConstruction, CellPositionsFollowTheLayoutAndWorldPositionsAddTheScroll) {
    BoardScene scene;
    scene.mapY = 0.0f;
    scene.Build("board_twelve_rows");
    GameController& board = *scene.board;
    const float top = GameDefine::SCREEN_TOP_BASE;  // FreeTheBuddies
    // Half the square root of 3, about 0.866: the row distance of closely packed circles one unit
    // wide.
    const float h = 0.5f * 1.7320509f;
    EXPECT_FLOAT_EQ(GameDefine::ROW_HEIGHT, h);
    EXPECT_FLOAT_EQ(board.localPos[0][0].x, 0.5f);
    EXPECT_FLOAT_EQ(board.localPos[0][0].y, top);
    EXPECT_FLOAT_EQ(board.localPos[1][0].x, 1.0f);
    // Even rows start at x = 0.5 and odd rows half a cell further right at 1.0, so column 9 of row
    // 3 lies at 9 + 1.0.
    EXPECT_FLOAT_EQ(board.localPos[3][9].x, 10.0f);
    EXPECT_FLOAT_EQ(board.localPos[3][9].y, top - 3 * h);
    // The last cell of an odd row exists but is never free for the path search.
    EXPECT_FALSE(board.gridPath[1][10]);
    EXPECT_TRUE(board.gridPath[2][10]);
    EXPECT_FALSE(board.gridPath[0][0]);  // occupied

    // The board reads mapY through a link at the time of the call, so a change after Build takes
    // effect at once.
    scene.mapY = 2.5f;
    EXPECT_FLOAT_EQ(board.GetWorldPos(3, 9).y, top - 3 * h + 2.5f);
    EXPECT_FLOAT_EQ(board.localPos[3][9].y, top - 3 * h);  // stored positions do not move with the scroll

    Bubble* b = scene.At(11, 4);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->row, 11);
    EXPECT_EQ(b->col, 4);
    EXPECT_EQ(b->transform().parent(), &scene.boardObject->transform());
    EXPECT_FLOAT_EQ(b->LocalPos().x, board.localPos[11][4].x);
    EXPECT_FLOAT_EQ(b->LocalPos().y, board.localPos[11][4].y);
    EXPECT_EQ(b->status, hexpop::BubbleStatus::Active);
    EXPECT_TRUE(b->gameObject().activeSelf());
}

TEST(BoardConstruction, TimePoisonOccupiesItsCellAndTheCellsBelowThatLieInsideTheGrid) {
    BoardScene scene;
    scene.Build("board_time_poison");
    GameController& board = *scene.board;
    Bubble* even = scene.At(0, 0);
    ASSERT_NE(even, nullptr);
    // One bubble is stored under several cells, so lookups in them give the same pointer. Code
    // that walks the grid meets it more than once.
    EXPECT_EQ(scene.At(1, 0), even);  // (1, -1) is outside: stored in (1, 0) only
    EXPECT_FALSE(board.gridPath[1][0]);
    // Its picture sits between its own cell, (1, 0) and the missing cell at x = -0.5.
    const float x = (0.5f + 1.0f + -0.5f) / 3.0f;
    // The sum is 1.0, so x is 0.333: the missing cell still counts in the average.
    EXPECT_NEAR(even->LocalPos().x, x, 1e-5f);

    Bubble* odd = scene.At(1, 3);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(scene.At(2, 3), odd);
    EXPECT_EQ(scene.At(2, 4), odd);
    // The list per kind holds a bubble once, however many cells it fills.
    EXPECT_EQ(board.BubblesOf(hexpop::KindList::TimePoison).size(), 2u);
    EXPECT_FLOAT_EQ(odd->bData.valueBad, 5.0f);
    // Two cells for the bubble at (0, 0) and three for the one at (1, 3).
    EXPECT_EQ(board.GetRemainBubbleCount(), 5);  // once per occupied cell

    // Removing it frees its own cell and both cells below.
    board.RemoveBubble(1, 3, true);
    EXPECT_EQ(scene.At(1, 3), nullptr);
    EXPECT_EQ(scene.At(2, 3), nullptr);
    EXPECT_EQ(scene.At(2, 4), nullptr);
    EXPECT_TRUE(board.gridPath[2][3]);
    EXPECT_TRUE(board.gridPath[2][4]);
    EXPECT_EQ(board.BubblesOf(hexpop::KindList::TimePoison).size(), 1u);
}

TEST(BoardConstruction, FirstShotColourIsScriptedThenTheLastRowsRightmostColourThenNone) {
    struct Case {
        const char* level;
        BubbleColor expected;
    };
    for (Case c : {Case{"board_twelve_rows", BubbleColor::Green}, Case{"board_scripted_shot", BubbleColor::Yellow},
                   Case{"board_colourless_last_row", BubbleColor::None}}) {
        BoardScene scene;
        std::optional<BubbleColor> loaded;
        // The link has to be connected before the board wakes up, because the first colour is
        // handed over during Build.
        scene.Build(c.level, [&](GameController& board) {
            board.links.loadFirstShot = [&](BubbleColor colour) { loaded = colour; };
        });
        // None is a valid answer, so the optional tells "called with None" from "not called".
        ASSERT_TRUE(loaded.has_value()) << c.level;
        EXPECT_EQ(*loaded, c.expected) << c.level;
    }
    BoardScene scene;
    scene.Build("board_scripted_shot");
    // A call uses up one scripted entry, and -1 means that the script has run out.
    EXPECT_EQ(scene.board->GetNextShootBubbleID(), 4);  // the first scripted colour went to the first shot
    EXPECT_EQ(scene.board->GetNextShootBubbleID(), -1);
}

TEST(BoardConstruction, TargetCountPerMode) {
    BoardScene clear;
    clear.Build("board_turn");  // ClearAllBubbles: every placed bubble
    EXPECT_EQ(GameManager::countTarget, 12);
}

TEST(BoardConstruction, InsertIntoAnOccupiedCellFailsAndLogs) {
    BoardScene scene;
    scene.Build("board_snap");
    foundationtest::LogCapture log;
    Bubble* before = scene.At(0, 0);
    // Starts as true so that the refusal has to write false into it.
    bool ok = true;
    scene.board->Insert(0, 0, 1, false, ok, false);
    EXPECT_FALSE(ok);
    EXPECT_EQ(scene.At(0, 0), before);
    EXPECT_TRUE(log.Contains("Have Bug : Normal-------------------Normal"));

    scene.board->Insert(40, 0, 1, false, ok, false);  // outside the grid: refused, no crash
    EXPECT_FALSE(ok);
}

TEST(BoardConstruction, ARejectedLevelLeavesNoBoardAndSaysWhy) {
    BoardScene scene;
    foundationtest::LogCapture log;
    scene.Build("no_such_level");
    EXPECT_FALSE(scene.board->levelLoaded());
    EXPECT_NE(scene.board->loadError().find("no_such_level"), std::string::npos);
    EXPECT_EQ(scene.board->row, 0);
    EXPECT_EQ(scene.board->GetRemainBubbleCount(), 0);
    // With no rows there is no cell that a point could hit, so the probe has to answer null
    // without touching the grid.
    EXPECT_EQ(scene.board->CheckPos({5.5f, 10.0f}), nullptr);  // probes on no board are harmless
    EXPECT_TRUE(log.Contains("is not played"));
}

TEST(BoardConstruction, GrowsByOneEmptyRowWhenTheLastRowIsOccupied) {
    BoardScene scene;
    scene.Build("board_snap");
    GameController& board = *scene.board;
    const int rows = board.row;
    board.CheckExtendGrid();
    EXPECT_EQ(board.row, rows);  // last row empty: nothing to do
    bool ok = false;
    // Fills the last row by hand. Insertion alone leaves the row count as it is; CheckExtendGrid
    // adds the row.
    board.Insert(rows - 1, 0, 0, false, ok, false);
    ASSERT_TRUE(ok);
    board.CheckExtendGrid();
    EXPECT_EQ(board.row, rows + 1);
    EXPECT_EQ(GameDefine::ROW, rows + 1);
    EXPECT_TRUE(board.IsEmptyRow(rows));
    const int r = rows;  // new row laid out by the same rule
    // The offset depends on the parity of the new index: a new row 4 would start at 0.5, a new row
    // 3 at 1.0.
    EXPECT_FLOAT_EQ(board.localPos[static_cast<std::size_t>(r)][0].x, r % 2 == 0 ? 0.5f : 1.0f);
    EXPECT_NEAR(board.localPos[static_cast<std::size_t>(r)][0].y,
                GameDefine::MAP_TOP - GameDefine::ROW_HEIGHT * static_cast<float>(r), 1e-5f);
}

}  // namespace
