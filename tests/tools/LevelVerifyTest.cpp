// The level verifier: what a run needed, its record lines, and a broken level that is
// named as failed while the others are still played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"
#include "tests/tools/AssetFiles.h"
#include "tools/levelverify/DifficultyPlot.h"
#include "tools/levelverify/LevelWorker.h"
#include "tools/levelverify/RunRecord.h"
#include "tools/levelverify/TableRow.h"
#include "engine/render/raster/PngFile.h"

namespace {

namespace fs = std::filesystem;
using levelverify::LevelRecord;
using levelverify::LevelWorker;
using levelverify::RunRecord;

TEST(LevelVerifyTest, TheMovesARunNeededComeFromItsLowestPoint) {
    struct Case {
        std::vector<int> left;
        int needed;
    } cases[] = {
        {{19, 18, 17}, 3},      // plain: one move a turn
        {{19, 22, 21}, 2},      // a bubble gave three moves back
        {{19, 15, 14}, 6},      // a poison took three
        {{18, 17, 16, 16}, 5},  // the last turn may end on zero, an earlier one may not
        {{}, 1},
    };
    // Every turn but the last must leave at least one move, so it needs 20 - left + 1; the last
    // needs only 20 - left. The answer is the largest of these. For 18, 17, 16, 16 they are 3, 4,
    // 5 and 4, which gives 5. A run without turns still needs one move.
    for (const Case& c : cases) EXPECT_EQ(LevelWorker::MovesNeeded(20, c.left), c.needed);
}

TEST(LevelVerifyTest, RecordLinesReadBack) {
    LevelRecord record;
    record.level = 812;
    record.levelMode = 3;
    record.moves = 17;
    record.kinds = "Flash,item:Grass";
    record.strong = {{true, 4, 13}, {false, 0, std::nullopt}};
    record.casual = {{true, 1, 16}};
    // Tabs separate the fields of a record line, so one inside the failure text has to become a
    // space, or the line would split in the wrong place.
    record.failure = "crashed\tbadly";
    const auto back = LevelRecord::Parse(record.Line());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 812);
    EXPECT_EQ(back->kinds, record.kinds);
    // The size is asserted because the next checks index into the list.
    ASSERT_EQ(back->strong.size(), 2u);
    EXPECT_EQ(back->strong[0].movesNeeded, 13);
    EXPECT_FALSE(back->strong[1].won);
    EXPECT_EQ(back->failure, "crashed badly");
    EXPECT_EQ(back->StrongWins(), 1);
    EXPECT_FALSE(back->Winnable()) << "a failure is never winnable";
    EXPECT_FALSE(LevelRecord::Parse("812\t3\t17"));
}

TEST(LevelVerifyTest, ABrokenLevelIsNamedAsFailedAndTheRestIsStillPlayed) {
    // A resource tree like the shipped one whose level 2 is not JSON.
    test::TempDir root;
    const fs::path shipped = HEXPOP_SOURCE_RESOURCES;
    for (const auto& entry : fs::directory_iterator(shipped)) {
        // Levels is left out of the links so that it can be a real folder, and the level files
        // written below stay in the temporary tree.
        if (entry.path().filename() != "Levels") fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    }
    fs::create_directory(root / "Levels");
    fs::copy_file(shipped / "Levels/level_1.json", root / "Levels/level_1.json");
    fs::copy_file(shipped / "Levels/level_3.json", root / "Levels/level_3.json");
    // The stream is a temporary that closes at the end of the statement, so the cut-off text is on
    // disk before the verifier starts.
    std::ofstream(root / "Levels/level_2.json") << "{ \"id\": 2, \"bubbles\": [";
    const fs::path table = root / "table.tsv";
    // Leak detection is switched off for the child because a leak report at exit would replace the
    // exit code checked next.
    const test::ProcessResult run = test::RunProgram(
        "levelverify", {"--levels", "1-3", "--strong-seeds", "1", "--casual-seeds", "1", "--jobs", "2", "--resources",
                        root.Path().string(), "--table", table.string(), "--plot", (root / "curve.png").string()},
        {"ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string text = test::ReadBytes(table);
    // The leading newline ties the number to the start of a row, so 1 cannot match inside another
    // number. It also means that a line must come before the first row.
    EXPECT_NE(text.find("\n1\tFreeTheBuddies\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\n3\tFreeTheBuddies\t"), std::string::npos) << text;
    const size_t two = text.find("\n2\t");
    ASSERT_NE(two, std::string::npos) << text;
    // The search for the row's end starts one past its own leading newline. If no newline follows,
    // substr takes the rest of the text, so a last row works too.
    EXPECT_NE(text.substr(two, text.find('\n', two + 1) - two).find("failed: "), std::string::npos) << text;
    EXPECT_NE(run.err.find("level 2"), std::string::npos) << run.err;
    // The plot must be written and readable even though one level failed.
    EXPECT_TRUE(engine::raster::PngFile::Load(root / "curve.png"));
}

TEST(LevelVerifyTest, TableRowsReadBack) {
    LevelRecord record;
    record.level = 77;
    record.levelMode = 2;
    record.moves = 12;
    record.strong = {{true, 4, 8}, {true, 2, 10}, {false, 0, std::nullopt}};
    record.casual = {{true, 1, 11}, {false, 0, std::nullopt}};
    const levelverify::TableRow row = levelverify::TableRow::From(record);
    // An empty kinds list is written as a dash. Two of three strong runs won, one of two casual
    // runs gives 0.50, and 3.0 is the mean of 4 and 2 over the won strong runs; counting the lost
    // one would give 2.0.
    EXPECT_EQ(row.Line(), "77\tHelpGhostBuddied\t-\t12\t2/3\t0.50\t3.0\tok");
    const auto back = levelverify::TableRow::Parse(row.Line());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Line(), row.Line());
    EXPECT_TRUE(back->Winnable());
    EXPECT_DOUBLE_EQ(back->Difficulty(), 0.5);
    // This is the row from above with only the slash of the win count changed, so the refusal can
    // come from nothing else.
    EXPECT_FALSE(levelverify::TableRow::Parse("77\tHelpGhostBuddied\t-\t12\t2-3\t0.50\t3.0\tok"));
}

TEST(DifficultyPlotTest, TheWholeGameFitsOnePicture) {
    std::vector<levelverify::TableRow> records;
    // The rows mix both win rates and one level that is not winnable, so both kinds of status pass
    // through the plot.
    for (int level = 1; level <= 3300; ++level) {
        levelverify::TableRow r;
        r.level = level;
        r.casualWinRate = level % 3 == 0 ? 1.0 : 0.5;
        r.status = level == 500 ? "not winnable" : "ok";
        records.push_back(r);
    }
    test::TempDir out;
    // The two points of the second argument lie on the first and last level, so they span the full
    // width of the data.
    ASSERT_TRUE(levelverify::DifficultyPlot::Write(records, {{1, 0.1}, {3300, 0.9}}, out / "plot.png"));
    const auto png = engine::raster::PngFile::Load(out / "plot.png");
    ASSERT_TRUE(png);
    EXPECT_GT(png->Width(), png->Height());
}

}  // namespace
