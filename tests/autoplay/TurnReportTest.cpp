/*
 * Checks the JSON lines of the turn report: most tests format records and parse them back without
 * a stream, and one drives the writer itself. The writer is shared state behind static calls:
 * Enable points it at a stream, WriteTurn and WriteFinal append lines, and Disable ends it. Nested
 * values are compared as parsed JSON, so key order and spacing don't matter.
 */
#include "autoplay/TurnReport.h"

#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using autoplay::FinalRecord;
using autoplay::TurnRecord;
using autoplay::TurnReport;

// Disables the report when the test leaves, also when an ASSERT returns early; otherwise it would
// stay on for the next test in the same process.
struct ReportGuard {
    ~ReportGuard() { TurnReport::Disable(); }
};

TEST(TurnReportTest, TurnLineHasEveryFieldAndReadsBack) {
    TurnRecord t;
    t.turn = 4;
    t.color = hexpop::BubbleColor::Green;
    t.landed = true;
    t.row = 6;
    t.col = 9;
    t.burst = 5;
    t.dropped = 2;
    t.movesLeft = 17;
    const std::string line = TurnReport::FormatTurn(t);
    auto j = nlohmann::json::parse(line);
    EXPECT_EQ(j["type"], "turn");
    EXPECT_EQ(j["color"], "Green");
    EXPECT_EQ(j["cell"]["row"], 6);
    EXPECT_EQ(j["cell"]["col"], 9);
    EXPECT_EQ(j["burst"], 5);
    EXPECT_EQ(j["dropped"], 2);
    EXPECT_EQ(j["movesLeft"], 17);
    auto back = TurnReport::ParseTurn(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->row, 6);
    EXPECT_EQ(back->color, hexpop::BubbleColor::Green);
    EXPECT_EQ(back->movesLeft, 17);
}

// The cell is null for such a shot, although the record still has a row and a column, and the
// parser reads that back as not landed.
TEST(TurnReportTest, ShotWithoutLandingHasNoCell) {
    TurnRecord t;
    t.color = hexpop::BubbleColor::Red;
    t.landed = false;
    auto j = nlohmann::json::parse(TurnReport::FormatTurn(t));
    EXPECT_TRUE(j["cell"].is_null());
    auto back = TurnReport::ParseTurn(j.dump());
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->landed);
}

TEST(TurnReportTest, WritesOneLinePerTurnAndTheFinalLineOnce) {
    ReportGuard guard;
    std::ostringstream out;
    TurnReport::WriteTurn(TurnRecord{});  // disabled: nothing
    TurnReport::Enable(out);
    TurnReport::WriteTurn(TurnRecord{});
    FinalRecord f;
    f.level = 3;
    f.won = true;
    f.movesLeft = 7;
    f.stars = 3;
    f.turns = 12;
    f.seed = 99;
    TurnReport::WriteFinal(f);
    // The second call must add nothing: the stream then holds one turn line and one final line,
    // and the third read fails.
    TurnReport::WriteFinal(f);
    std::istringstream in(out.str());
    std::string first, second, third;
    ASSERT_TRUE(std::getline(in, first));
    ASSERT_TRUE(std::getline(in, second));
    EXPECT_FALSE(std::getline(in, third));
    EXPECT_TRUE(TurnReport::ParseTurn(first));
    auto final = TurnReport::ParseFinal(second);
    ASSERT_TRUE(final);
    EXPECT_TRUE(final->won);
    EXPECT_EQ(final->seed, 99u);
    EXPECT_EQ(final->stars, 3);
}

TEST(TurnReportTest, UnplayableLevelEndsWithAnErrorResult) {
    FinalRecord f;
    f.level = 12;
    // A non-empty error decides the result, and the text itself survives the round trip.
    f.error = "Level file Levels/level_12 rejected: the file is missing or unreadable";
    auto j = nlohmann::json::parse(TurnReport::FormatFinal(f));
    EXPECT_EQ(j["result"], "error");
    auto back = TurnReport::ParseFinal(j.dump());
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->won);
    EXPECT_EQ(back->error, f.error);
}

TEST(TurnReportTest, TurnLineCountsWhatLeftByReasonAndCarriesTheBoardWhenAsked) {
    using hexpop::BubbleColor;
    using hexpop::BubbleType;
    using hexpop::RemovalReason;
    TurnRecord t;
    t.landed = true;
    t.goalLeft = 3;
    // Counts are keyed by reason, kind and colour. The line groups them by reason and gives an
    // empty list for a reason that removed nothing, here "dropped".
    t.cleared[{RemovalReason::Effect, BubbleType::Buddy, BubbleColor::None}] = 1;
    t.cleared[{RemovalReason::Burst, BubbleType::Normal, BubbleColor::Red}] = 4;
    // Read as cell (2,3), then kind and colour before and after: a blue Ice bubble became a blue
    // Normal one.
    t.conversions.push_back({{2, 3}, BubbleType::Ice, BubbleColor::Blue, BubbleType::Normal, BubbleColor::Blue});
    auto j = nlohmann::json::parse(TurnReport::FormatTurn(t));
    EXPECT_EQ(j["goalLeft"], 3);
    EXPECT_EQ(j["cleared"], nlohmann::json::parse(R"({"burst": [{"kind": "Normal", "color": "Red", "count": 4}],
        "dropped": [], "effect": [{"kind": "Buddy", "color": "None", "count": 1}]})"));
    EXPECT_EQ(j["conversions"], nlohmann::json::parse(R"([{"row": 2, "col": 3,
        "from": {"kind": "Ice", "color": "Blue"}, "to": {"kind": "Normal", "color": "Blue"}}])"));
    // An empty board leaves the key out; once the same record gets a board bubble below, the key
    // appears.
    EXPECT_FALSE(j.contains("board"));

    t.board = {{0, 4, 7, BubbleType::Normal, BubbleColor::Green, {hexpop::ItemType::Ice}}};
    j = nlohmann::json::parse(TurnReport::FormatTurn(t));
    EXPECT_EQ(j["board"], nlohmann::json::parse(R"([{"row": 0, "col": 4, "id": 7, "kind": "Normal",
        "color": "Green", "items": ["Ice"]}])"));
}

TEST(TurnReportTest, AReplayThatRanOutEndsUnfinished) {
    FinalRecord f;
    f.unfinished = true;
    f.movesLeft = 6;
    auto j = nlohmann::json::parse(TurnReport::FormatFinal(f));
    EXPECT_EQ(j["result"], "unfinished");
    auto back = TurnReport::ParseFinal(j.dump());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->unfinished);
    EXPECT_FALSE(back->won);
}

// Bad input gives an empty optional instead of an exception, be it broken JSON, the wrong line
// type, an unknown result or an unknown colour.
TEST(TurnReportTest, ParsingRejectsOtherLines) {
    EXPECT_FALSE(TurnReport::ParseTurn("not json"));
    EXPECT_FALSE(TurnReport::ParseTurn(R"({"type":"final"})"));
    EXPECT_FALSE(TurnReport::ParseFinal(R"({"type":"final","result":"maybe"})"));
    EXPECT_FALSE(TurnReport::ParseTurn(R"({"type":"turn","color":"Teal","landed":false})"));
}

}  // namespace
