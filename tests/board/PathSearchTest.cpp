// The flying target's search as pure functions over small maps drawn as text:
// '.' free, 'o' a bubble (not walkable), 'S' the start (free unless 's': a bubble took it),
// '#' free of bubbles but not walkable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/PathSearch.h"

namespace {

using hexpop::Vec2;
using namespace hexpop::path_search;

// The start stays at (-1, -1) when the drawing has no 'S' or 's', which the last test uses as a
// start outside the map.
struct DrawnMap {
    SearchMap map;
    Vec2 start{-1, -1};
};

// The width comes from the first row, so there must be at least one row and none may be shorter
// than the first.
DrawnMap Draw(const std::vector<std::string>& rows) {
    DrawnMap out;
    out.map = SearchMap(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (int r = 0; r < out.map.rows; ++r) {
        for (int c = 0; c < out.map.cols; ++c) {
            const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const bool bubble = ch == 'o' || ch == 's';
            out.map.SetOccupied({r, c}, bubble);
            // Occupied and walkable are set separately: '#' is neither, while 's' is occupied and
            // so not walkable although the search begins there.
            out.map.SetWalkable({r, c}, !bubble && ch != '#');
            if (ch == 'S' || ch == 's') out.start = {r, c};
        }
    }
    return out;
}

// The 64 by 64 map is larger than any drawing here, so the right and bottom edges never cut off a
// neighbour. The row number of the first cell decides which diagonals count.
bool AreHexNeighbours(Vec2 a, Vec2 b) {
    const std::vector<Vec2> around = Neighbours(SearchMap(64, 64), a);
    return std::find(around.begin(), around.end(), b) != around.end();
}

// Comparing cells as text makes a failure show the coordinates, and it makes the order of the
// cells part of the expectation.
std::string Cells(const std::vector<Vec2>& cells) {
    std::string s;
    for (Vec2 v : cells) s += "(" + std::to_string(v.R) + "," + std::to_string(v.C) + ")";
    return s;
}

// Neighbours must come row by row from the top, left to right within a row. For (5,10) on the 6 by
// 11 map, column 11 and row 6 are outside, which leaves (4,10) and (5,9).
TEST(PathSearchTest, NeighboursAreTheSixHexCellsOfTheRowsParityInsideTheMap) {
    const struct {
        Vec2 node;
        std::vector<Vec2> expected;
    } cases[] = {
        {{2, 5}, {{1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}}},  // even row: the columns on the left
        {{3, 5}, {{2, 5}, {2, 6}, {3, 4}, {3, 6}, {4, 5}, {4, 6}}},  // odd row: the columns on the right
        {{0, 0}, {{0, 1}, {1, 0}}},                                  // top-left corner
        {{1, 0}, {{0, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}}},          // odd row, left edge
        {{2, 10}, {{1, 9}, {1, 10}, {2, 9}, {3, 9}, {3, 10}}},       // even row, right edge
        {{5, 10}, {{4, 10}, {5, 9}}},                                // odd row, bottom-right corner
    };
    const SearchMap map(6, 11);
    for (const auto& c : cases) {
        EXPECT_EQ(Cells(Neighbours(map, c.node)), Cells(c.expected)) << "node " << Cells({c.node});
    }
}

// A path leaves out the start and includes the target, so its size is the number of steps. In the
// side gap case, (3,2) goes by (2,3) and (2,4) to the gap at (1,4), then along the top by (0,4)
// and (0,3) to (0,2): six steps.
TEST(PathSearchTest, FindPathWalksFreeNeighboursToTheTargetOrGivesNothing) {
    const struct {
        const char* about;
        std::vector<std::string> map;
        Vec2 target;
        std::size_t steps;  // 0: unreachable
    } cases[] = {
        {"open field, straight up a zigzag", {".....", ".....", ".....", "..S.."}, {0, 2}, 3},
        {"a wall with no gap", {".....", "ooooo", ".....", "..S.."}, {0, 2}, 0},
        {"a wall with a gap at the side", {".....", "oooo.", ".....", "..S.."}, {0, 2}, 6},
        {"the target holds a bubble", {"..o..", ".....", "..S.."}, {0, 2}, 0},
        {"the target is free but not walkable", {"..#..", ".....", "..S.."}, {0, 2}, 0},
        {"a bubble took the start: it may still leave", {".....", ".....", "..s.."}, {0, 2}, 2},
        {"odd row: its left diagonal above is no neighbour", {".....", "o.S..", "ooooo"}, {0, 0}, 3},
        {"even row: its right diagonal above is no neighbour", {"ooooo", "ooo.o", "o.Soo", "ooooo"}, {1, 3}, 0},
        {"start and target the same cell", {".....", "..S.."}, {1, 2}, 0},
    };
    for (const auto& c : cases) {
        const DrawnMap m = Draw(c.map);
        const std::vector<Vec2> path = FindPath(m.map, m.start, c.target);
        ASSERT_EQ(path.size(), c.steps) << c.about << ": " << Cells(path);
        // An empty path stands both for an unreachable target and for a start that already is the
        // target, and it has no last cell to check.
        if (path.empty()) continue;
        EXPECT_EQ(path.back(), c.target) << c.about;
        // Only the cells stepped onto must be walkable. The start is not checked, since a bubble
        // may have taken it.
        Vec2 at = m.start;
        for (Vec2 step : path) {
            EXPECT_TRUE(AreHexNeighbours(at, step)) << c.about << ": " << Cells(path);
            EXPECT_TRUE(m.map.Walkable(step)) << c.about;
            at = step;
        }
    }
}

// Rows above the start are tried first. The start's own row and the rows below count only when the
// last shot was in that row and a bubble now holds the start; otherwise the target stays, apart
// from the first move's fallback.
TEST(PathSearchTest, TheTargetGoesToTheLeftmostReachableCellOfTheHighestRow) {
    // In the unreachable case, (1,4) is in an odd row and touches row 2 only at column 4, which
    // holds a bubble. The best row is then row 2, whose leftmost free cell is (2,1).
    const struct {
        const char* about;
        std::vector<std::string> map;
        bool lastShotInRow;
        bool firstMove;
        Vec2 expected;
    } cases[] = {
        {"a full row above keeps it in place", {".....", "ooooo", "..S.."}, false, false, {2, 2}},
        {"a cleared column lets it reach the top", {"oo.oo", "o.ooo", "oo.oo", "..S.."}, false, false, {0, 2}},
        {"leftmost free cell of the highest row", {"o.o.o", "o...o", "..S.."}, false, false, {0, 1}},
        {"an unreachable free cell above does not count", {".oooo", "oooo.", "o...o", "..S.."}, false, false, {2, 1}},
        {"its own row counts only once its cell is taken", {"ooooo", "..s.."}, true, false, {1, 0}},
        {"its own row does not count while its cell is free", {"ooooo", "..S.."}, true, false, {1, 2}},
        {"rows below count after a shot in its row", {"ooooo", "oosoo", "....."}, true, false, {2, 0}},
        {"rows below do not count otherwise", {"ooooo", "oosoo", "....."}, false, false, {1, 2}},
        {"a shot beside it in its row does not send it down", {"ooooo", "ooSoo", "....."}, true, false, {1, 2}},
        {"a full row below does not stop the way up", {"o.ooo", "o.S.o", "ooooo", "....."}, false, false, {0, 1}},
        {"the first move with no way up falls back to column 4", {"......", "oooooo", "...S.."}, false, true, {2, 4}},
    };
    for (const auto& c : cases) {
        DrawnMap m = Draw(c.map);
        const HighestPath found = FindHighestPath({m.map, m.start, c.lastShotInRow, c.firstMove});
        EXPECT_EQ(Cells({found.cell}), Cells({c.expected})) << c.about;
        // Staying in place is reported as the start cell with an empty path, so a caller can tell
        // it from a move, whose path ends at the chosen cell.
        if (found.cell == m.start) {
            EXPECT_TRUE(found.path.empty()) << c.about;
        } else {
            ASSERT_FALSE(found.path.empty()) << c.about;
            EXPECT_EQ(found.path.back(), found.cell) << c.about;
        }
    }
}

TEST(PathSearchTest, ACancelledSearchFindsNothing) {
    DrawnMap m = Draw({".....", ".....", "..S.."});
    // Set before the search begins, so the outcome does not depend on timing. On this open map
    // (0,0) is within reach, so an empty result can only come from the flag.
    std::atomic<bool> cancelled{true};
    const HighestPath found = FindHighestPath({m.map, m.start, false, false}, &cancelled);
    EXPECT_TRUE(found.path.empty());
    EXPECT_EQ(found.cell, m.start);
    EXPECT_TRUE(FindPath(m.map, m.start, {0, 0}, &cancelled).empty());
}

// The first move flag is on and the map has a column 4, yet the fallback must not apply to a start
// that lies outside the map.
TEST(PathSearchTest, AStartOutsideTheMapStaysWhereItIs) {
    DrawnMap m = Draw({".....", "....."});
    const HighestPath found = FindHighestPath({m.map, Vec2{-1, -1}, false, true});
    EXPECT_TRUE(found.path.empty());
    EXPECT_EQ(found.cell, (Vec2{-1, -1}));
}

}  // namespace
