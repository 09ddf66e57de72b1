/*
 * Checks on small text boards what a shot at a given cell would burst, drop and leave, and how the
 * scorer ranks such outcomes. Predict works from the board, the cell and the colour, and its
 * outcome is then passed to Score. Even rows have 11 cells and odd rows 10, so a cell of an odd
 * row touches the same column and the next one in the rows above and below.
 */
#include "autoplay/ShotPredictor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/AimScorer.h"
#include "tests/autoplay/SnapshotText.h"

namespace {

using autoplay::BoardSnapshot;
using autoplay::ShotPredictor;
using hexpop::BubbleColor;
using hexpop::BubbleType;

using autoplaytest::Board;

TEST(ShotPredictorTest, ThreeOfAColourBurstAndWhatHungFromThemFalls) {
    // Row 1 col 0 (odd row) touches row 0 cols 0 and 1; the red below hangs only from the blues.
    auto board = Board({"BY.........", "B.........", "R.........."});
    auto out = ShotPredictor::Predict(board, {1, 1}, BubbleColor::Blue);
    // Shot at (1,1) touches (0,1)=Y and (0,2)=empty... it joins blue (1,0) only through the row.
    EXPECT_EQ(out.burst, 3);
    EXPECT_EQ(out.dropped, 1);
    EXPECT_EQ(out.remaining, 1);
}

TEST(ShotPredictorTest, TwoOfAColourStay) {
    auto board = Board({"BY.........", "Y.........."});
    auto out = ShotPredictor::Predict(board, {1, 1}, BubbleColor::Blue);
    EXPECT_EQ(out.burst, 0);
    EXPECT_EQ(out.dropped, 0);
    EXPECT_EQ(out.sameNeighbours, 0);
    // The three bubbles on the board plus the shot, which stays since no blue touches (1,1).
    EXPECT_EQ(out.remaining, 4);
}

TEST(ShotPredictorTest, FreedBuddiesCountWhetherTheyBurstOrFall) {
    auto burst = ShotPredictor::Predict(Board({"Bb........."}), {1, 0}, BubbleColor::Blue);
    EXPECT_EQ(burst.burst, 3);
    EXPECT_EQ(burst.targetsFreed, 1);
    // A red buddy hanging under a blue pair falls when the pair bursts.
    auto board = Board({"BB.........", ".........."});
    // This cell touches (1,0) and (1,1), so the shot is its one support and the buddy falls with
    // the burst.
    board.Set(2, 1, BubbleType::Buddy, BubbleColor::Red);
    auto fall = ShotPredictor::Predict(board, {1, 0}, BubbleColor::Blue);
    EXPECT_EQ(fall.burst, 3);
    EXPECT_EQ(fall.dropped, 1);
    EXPECT_EQ(fall.targetsFreed, 1);
}

// Column 10 doesn't exist in an odd row. Both refusals show as 0 remaining, although three bubbles
// are on the board.
TEST(ShotPredictorTest, AnOccupiedOrUnusableCellPredictsNothing) {
    auto board = Board({"BBB........"});
    EXPECT_EQ(ShotPredictor::Predict(board, {0, 0}, BubbleColor::Blue).remaining, 0);
    EXPECT_EQ(ShotPredictor::Predict(board, {1, 10}, BubbleColor::Blue).remaining, 0);
}

// The hit bursts four bubbles with the last buddy among them; the miss lands where it touches
// nothing.
TEST(AimScorerTest, PrefersBurstsAndFreedBuddiesOverMisses) {
    auto board = Board({"Bb.RRR.....", "B........."});
    autoplay::AimScorer::Context ctx;
    ctx.targetsLeft = 1;
    auto hit = ShotPredictor::Predict(board, {1, 1}, BubbleColor::Blue);
    auto miss = ShotPredictor::Predict(board, {1, 8}, BubbleColor::Blue);
    EXPECT_GT(autoplay::AimScorer::Score(board, {1, 1}, hit, ctx), autoplay::AimScorer::Score(board, {1, 8}, miss, ctx));
}

TEST(AimScorerTest, CellDistanceStepsLikeTheGrid) {
    using autoplay::AimScorer;
    EXPECT_EQ(AimScorer::CellDistance({0, 0}, {0, 3}), 3);
    EXPECT_EQ(AimScorer::CellDistance({0, 0}, {1, 0}), 1);
    EXPECT_EQ(AimScorer::CellDistance({1, 0}, {0, 1}), 1);
    // Down to (1,0), then to (2,1): a step between rows can also move the column.
    EXPECT_EQ(AimScorer::CellDistance({0, 0}, {2, 1}), 2);
}

}  // namespace
