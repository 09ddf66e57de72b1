#include <gtest/gtest.h>

#include "foundation/GameDefine.h"
#include "tests/board/BoardTestSupport.h"

using namespace boardtest;
using engine::Vector2;
using hexpop::GameDefine;

namespace {

// World point of a cell centre, offset by (dx, dy) cell-width units.
Vector2 Centre(const GameController& board, int r, int c, float dx = 0.0f, float dy = 0.0f) {
    Vector2 p = board.GetWorldPos(r, c);
    return {p.x + dx, p.y + dy};
}

TEST(BoardSnapping, PositionToCellRoundsHalvesToEven) {
    BoardScene scene;
    scene.Build("board_snap");
    const GameController& board = *scene.board;
    const float y2 = Centre(board, 2, 0).y;
    struct Case {
        float x;
        Vec2 cell;
    };
    // Row 2 is even: column = round(x - 0.5).
    for (Case c : {Case{3.0f, {2, 2}}, Case{4.0f, {2, 4}}, Case{0.5f, {2, 0}}, Case{-0.1f, {2, -1}}}) {
        EXPECT_EQ(board.PositionToCell({c.x, y2}), c.cell) << "x = " << c.x;
    }
}

TEST(BoardSnapping, FreeCellNearestToThePointTiesKeepTheEarlierCandidate) {
    BoardScene scene;
    scene.Build("board_snap");
    const GameController& board = *scene.board;
    struct Case {
        const char* what;
        Vector2 point;
        Vec2 expected;
    };
    const float y2 = Centre(board, 2, 0).y;
    const Case cases[] = {
        {"exact centre", Centre(board, 2, 5), {2, 5}},
        // Halfway between (2, 2) and (2, 3): the point's own cell (2, 2) comes first.
        {"tie, own cell even", {3.0f, y2}, {2, 2}},
        // Halfway between (2, 3) and (2, 4): rounding makes (2, 4) the own cell.
        {"tie, own cell odd", {4.0f, y2}, {2, 4}},
        // Off centre inside a free cell: the own centre is still the nearest.
        {"slightly off centre", Centre(board, 1, 4, 0.3f, -0.2f), {1, 4}},
        // Own cell holds an Air bubble: still a landing cell.
        {"air", Centre(board, 0, 3), {0, 3}},
        // Own cell occupied: the nearest free neighbour.
        {"occupied own cell", Centre(board, 0, 1, 0.2f, -0.3f), {1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(board.GetFreeGridInRadius(c.point), c.expected) << c.what;
}

TEST(BoardSnapping, NeverSnapsToTheLastColumnOfAnOddRow) {
    BoardScene scene;
    scene.Build("board_snap");
    const GameController& board = *scene.board;
    const float y1 = Centre(board, 1, 0).y;
    for (float x : {10.6f, 10.9f, 10.99f}) {
        const Vec2 cell = board.GetFreeGridInRadius({x, y1});
        EXPECT_FALSE(cell.R == 1 && cell.C == 10) << "x = " << x;
        EXPECT_FALSE(board.IsFreeCell(1, 10));
    }
}

TEST(BoardSnapping, NoFreeCellAroundThePointLogsBugAndGivesTheTopLeftCell) {
    BoardScene scene;
    scene.Build("board_full");
    foundationtest::LogCapture log;
    EXPECT_EQ(scene.board->GetFreeGridInRadius(Centre(*scene.board, 2, 5)), Vec2(0, 0));
    EXPECT_TRUE(log.Contains("B-U-G"));
    EXPECT_FALSE(scene.board->IsHaveNearCell(Centre(*scene.board, 2, 5)));
    EXPECT_TRUE(scene.board->IsHaveNearCell(Centre(*scene.board, 4, 5)));  // row 5 below is free
}

TEST(BoardSnapping, CheckPosTakesTheOwnCellAtAnyDistanceAndNeighboursWithinContactRange) {
    BoardScene scene;
    scene.Build("board_snap");
    const GameController& board = *scene.board;
    Bubble* blue = scene.At(0, 0);
    Bubble* red = scene.At(0, 1);
    // Far corner of (0, 0)'s own cell: still that bubble.
    EXPECT_EQ(board.CheckPos(Centre(board, 0, 0, 0.49f, 0.0f)), blue);
    EXPECT_EQ(board.CheckPos(Centre(board, 0, 0, -0.45f, 0.3f)), blue);
    // In the empty cell (1, 0): (0, 0) and (0, 1) are its upper neighbours, 0.7 is the reach.
    const Vector2 c10 = Centre(board, 1, 0);
    EXPECT_EQ(board.CheckPos(c10), nullptr);  // both centres are 1.0 away
    EXPECT_EQ(board.CheckPos({c10.x - 0.1f, c10.y + 0.4f}), blue);  // above-left first, within 0.7
    EXPECT_EQ(board.CheckPos({c10.x + 0.25f, c10.y + 0.3f}), red);
    EXPECT_EQ(board.CheckPos(Centre(board, 2, 8)), nullptr);
}

}  // namespace
