// The bot's try-out of a turn on a copy of the board: what each special it may set off
// would clear, and that a chain of specials always ends.
#include "autoplay/TurnSimulation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autoplay/AimScorer.h"
#include "autoplay/SpecialReach.h"
#include "tests/autoplay/SnapshotText.h"

namespace {

using autoplay::BoardSnapshot;
using autoplay::ShotOutcome;
using autoplay::TurnSimulation;
using hexpop::BubbleColor;
using hexpop::BubbleType;
using hexpop::Vec2;
using autoplaytest::Board;

// One shot on a text board with the counts expected after it. The last count doesn't cover every
// effect: in the table the Star and the arrow clear bubbles but leave fired at 0.
struct Case {
    const char* what;
    std::vector<std::string> rows;
    Vec2 shot;
    BubbleColor color;
    int burst, dropped, remaining, fired;
};

// Row 0 holds everything up; odd rows are one cell shorter. The shot counts among the
// burst bubbles when it bursts.
const Case kCases[] = {
    {"a shot beside a Flash clears the Flash's row; the shot, left hanging from nothing, falls",
     {"GGGGGGGGGGG", "RRRRFRRRRR"}, {2, 4}, BubbleColor::Yellow, 10, 1, 11, 1},
    {"a Fire blasts two rings around it",
     {"GGGGGGGGGGG", "RRRRRRRRRR", "YYYYYIYYYYY"}, {3, 5}, BubbleColor::Blue, 13, 0, 20, 1},
    {"a Bomb blasts its six neighbours; what hung from them falls",
     {"GGGGGGGGGGG", "RRRROYRRRR", "....B......", "....R....."}, {2, 5}, BubbleColor::Yellow, 7, 1, 16, 1},
    {"a Volcano rains on every visible bubble of the shot's colour; the shot goes into it",
     {"GBGBGBGBGBG", "RRRRVRRRRR"}, {2, 4}, BubbleColor::Blue, 7, 0, 15, 1},
    {"a Volcano finds no bubble of the shot's colour and stays; the shot still goes into it",
     {"GRGRGRGRGRG", "RRRRVRRRRR"}, {2, 4}, BubbleColor::Blue, 1, 0, 21, 0},
    {"a Fire in a Bomb's ring is set off in its turn",
     {"GGGGGGGGGGG", "RRRROIRRRR"}, {2, 4}, BubbleColor::Blue, 10, 0, 12, 2},
    {"a red Star in a red group sends bees to every red bubble",
     {"GGGRGGGGRGG", "..Rs......"}, {2, 3}, BubbleColor::Red, 5, 0, 9, 0},
    {"an arrow in a group shoots its line",
     {"GGGGGGGGGGG", ".....>YYYY", "....BB....."}, {2, 6}, BubbleColor::Blue, 8, 0, 11, 0},
    {"a two-colour bubble in a match of its second colour stays, as a bubble of the other",
     {"GGGGGGGGGGG", "RtR......."}, {2, 1}, BubbleColor::Red, 3, 0, 12, 0},
    {"a shielded bubble loses its shield and stays",
     {"GGGGGGGGGGG", "BdB......."}, {2, 1}, BubbleColor::Blue, 3, 0, 12, 0},
    {"a bell cat beside the shot breaks, and the shot with it",
     {"GGGGGGGGGGG", "C........."}, {2, 0}, BubbleColor::Red, 2, 0, 11, 0},
    {"a Flash under a switch that is off does not fire",
     {"GGGGGGGGGGG", "RRRRfRRRRR"}, {2, 4}, BubbleColor::Yellow, 0, 0, 22, 0},
    {"a match beside nothing special is plain colour play",
     {"GGGGGGGGGGG", "BB........", "Y.........."}, {2, 1}, BubbleColor::Blue, 3, 1, 11, 0},
};

// In each case burst, dropped and remaining add up to the bubbles on the board plus the shot. For
// the first Flash, 21 bubbles and the shot make 22: its row of 10 bursts, the shot falls and the
// 11 of row 0 stay.
TEST(TurnSimulationTest, EachSpecialClearsWhatItsRulesReach) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const ShotOutcome out = TurnSimulation(Board(c.rows), c.shot, c.color).Run();
        EXPECT_EQ(out.burst, c.burst);
        EXPECT_EQ(out.dropped, c.dropped);
        EXPECT_EQ(out.remaining, c.remaining);
        EXPECT_EQ(out.specialsFired, c.fired);
    }
}

// The specials set each other off, so firing a cell again each time it is reached could keep the
// chain going for ever. The shot lands at (11,3), right under the last row, and starts the chain
// upwards.
TEST(TurnSimulationTest, ABoardOfSpecialsChainsOnceThroughEveryCellAndEnds) {
    std::vector<std::string> rows;
    // Flash, Fire and Bomb rows: every area reaches the next row of specials.
    for (int r = 0; r < 11; ++r) rows.push_back(std::string(r % 2 ? 10 : 11, "FIO"[r % 3]));
    const ShotOutcome out = TurnSimulation(Board(rows), {11, 3}, BubbleColor::Blue).Run();
    EXPECT_EQ(out.remaining, 0);
    // Six even rows of 11 and five odd rows of 10 make 116 specials: each has either fired or
    // fallen, and none is counted twice.
    EXPECT_EQ(out.specialsFired + out.dropped, 6 * 11 + 5 * 10);
}

TEST(TurnSimulationTest, AnArtistPaintsItsNeighboursInTheShotsColourForTheNextShot) {
    const BoardSnapshot board = Board({"GGGGGGGGGGG", "RRRRARRRRR"});
    // Kept as a named object because the repainted board is read from it after Run.
    TurnSimulation turn(board, {2, 4}, BubbleColor::Blue);
    const ShotOutcome out = turn.Run();
    // Of the Artist's six neighbours, (0,4), (0,5), (1,3) and (1,5) are painted, (2,5) is empty
    // and (2,4) is the shot. The Artist turns plain blue itself but is not in this count.
    EXPECT_EQ(out.repainted, 4);  // the shot itself is already blue
    EXPECT_EQ(turn.Board().At(1, 4).type, BubbleType::Normal);
    EXPECT_EQ(turn.Board().At(1, 4).color, BubbleColor::Blue);
    EXPECT_EQ(turn.Board().At(0, 4).color, BubbleColor::Blue);
    EXPECT_EQ(turn.Board().At(1, 2).color, BubbleColor::Red);
}

// The plain shot bursts three blues. The other touches the Fire at (1,5), whose two rings take
// four bubbles of row 0, five of row 1 and the shot, 10 in all.
TEST(TurnSimulationTest, TheBotPrefersSettingOffAFireOverAPlainMatch) {
    const BoardSnapshot board = Board({"GGGGGGGGGGG", "RRRRRIRRRR", "BB........."});
    autoplay::AimScorer::Context context;
    context.mode = hexpop::ModeGame::ClearAllBubbles;
    const Vec2 plain{2, 2}, beside{2, 5};
    const float match = autoplay::AimScorer::Score(board, plain, TurnSimulation(board, plain, BubbleColor::Blue).Run(),
                                                   context);
    const float blast = autoplay::AimScorer::Score(board, beside,
                                                   TurnSimulation(board, beside, BubbleColor::Blue).Run(), context);
    EXPECT_GT(blast, match);
}

// The two new bubbles are reported apart from the burst, so the four that leave don't hide them.
TEST(TurnSimulationTest, ABubbleThatAddsTwoCountsAgainstTheShot) {
    const ShotOutcome out =
        TurnSimulation(Board({"GGGGGGGGGGG", "BmB......."}), {2, 1}, BubbleColor::Blue).Run();
    EXPECT_EQ(out.burst, 4);  // it is blue: it bursts with the group
    EXPECT_EQ(out.added, 2);
}

// The expected cells run outwards from the arrow, and comparing the vectors checks that order too.
struct ArrowCase {
    BubbleType type;
    Vec2 at;
    std::vector<Vec2> line;
};

// An arrow one cell from the side wall gets an empty line, as at (2,1) or (1,8), although a longer
// line does include the edge cell. Slanted lines follow the half-cell shift of the rows: from
// (4,9) the way leads to (3,9) and (2,10), and the next cell, (1,10), doesn't exist in a row of
// 10.
TEST(SpecialReachTest, ArrowLinesStopAtTheWallsAndTakeNothingFromTheEdge) {
    std::vector<std::string> full;
    for (int r = 0; r < 5; ++r) full.push_back(std::string(r % 2 ? 10 : 11, 'G'));
    const BoardSnapshot board = Board(full, 0);
    const ArrowCase cases[] = {
        {BubbleType::ArrowLeft, {2, 3}, {{2, 2}, {2, 1}, {2, 0}}},
        {BubbleType::ArrowLeft, {2, 1}, {}},
        {BubbleType::ArrowRight, {1, 6}, {{1, 7}, {1, 8}, {1, 9}}},
        {BubbleType::ArrowRight, {1, 8}, {}},
        {BubbleType::ArrowLeftTop, {4, 1}, {{3, 0}, {2, 0}}},
        {BubbleType::ArrowRightTop, {4, 9}, {{3, 9}, {2, 10}}},
    };
    for (const ArrowCase& c : cases) {
        // The last two digits of the trace number are the arrow's column; the type stands before
        // them.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.at.C);
        EXPECT_EQ(autoplay::special_reach::ArrowLine(board, c.type, c.at.R, c.at.C), c.line);
    }
}

}  // namespace
