// The level generator: its output is what is checked in, it refuses what it cannot
// make, and the pieces it builds boards and budgets from behave.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"
#include "tests/tools/AssetFiles.h"
#include "tools/levelgen/BudgetBook.h"
#include "tools/levelgen/Chapters.h"
#include "tools/levelgen/Curriculum.h"
#include "tools/levelgen/HexGrid.h"
#include "tools/levelgen/LevelGenerator.h"

namespace {

namespace fs = std::filesystem;
using levelgen::BudgetBook;
using levelgen::Chapters;
using levelgen::HexGrid;

const fs::path kResources = HEXPOP_SOURCE_RESOURCES;
// The calibration table sits beside the resource folder, not inside it. parent_path drops the last
// path component, so HEXPOP_SOURCE_RESOURCES must not end in a slash, or only that slash would go.
const fs::path kCalibration = fs::path(HEXPOP_SOURCE_RESOURCES).parent_path() / "tools/levelgen/calibration.tsv";

TEST(LevelGenTest, TheCheckedInLevelsAndIndexAreExactlyWhatTheGeneratorWrites) {
    test::TempDir out;
    // Levels 1 to 68 are not the generator's to write, so they are put in the output folder before
    // the run and the comparison below starts at 69.
    for (int level = 1; level <= 68; ++level) {
        const std::string name = "level_" + std::to_string(level) + ".json";
        fs::copy_file(kResources / "Levels" / name, out / name);
    }
    const test::ProcessResult run = test::RunProgram(
        "levelgen", {"--out", out.Path().string(), "--index", (out / "levelInfo.json").string(), "--calibration",
                     kCalibration.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("(0 without a measured budget)"), std::string::npos) << run.err;
    int differing = 0;
    for (int level = 69; level <= Chapters::kMaxLevel; ++level) {
        const std::string name = "level_" + std::to_string(level) + ".json";
        // The comparison is byte for byte, so a change in spacing or key order fails as well. A
        // file missing on one side reads as empty and counts as a difference.
        if (test::ReadBytes(out / name) != test::ReadBytes(kResources / "Levels" / name)) {
            ADD_FAILURE_AT(name.c_str(), 0) << "differs from the generator's output";
            // A change to the generator can alter thousands of levels, so the loop stops at the
            // sixth difference.
            if (++differing > 5) break;
        }
    }
    EXPECT_EQ(test::ReadBytes(out / "levelInfo.json"), test::ReadBytes(kResources / "LevelsInfo/levelInfo.json"));
}

TEST(LevelGenTest, OptionsThatCannotBeMetAreRefusedWithAReason) {
    test::TempDir out;
    const std::string dir = out.Path().string();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--out", dir, "--kinds", "flash,unicorn"}, "no kind family 'unicorn'"},
        {{"--out", dir, "--chapters", "160-170"}, "165 chapters"},
        {{"--out", dir, "--levels", "10-80"}, "made by hand"},
        {{"--out", dir, "--levels", "3000-3400"}, "made by hand"},
        {{"--out", (out / "missing").string()}, "is not a folder"},
        {{"--kinds", "flash"}, "--out DIR is required"},
        {{"--out", dir, "--seed", "-4"}, "--seed"},
    };
    // Each refusal must exit with 2 and name its reason on stderr; a part of the message is
    // enough. The two level ranges get the same message: 10-80 starts among the hand-made levels,
    // and 3000-3400 runs past 3300, the end of chapter 165.
    for (const Case& c : cases) {
        const test::ProcessResult run = test::RunProgram("levelgen", c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // The cases share one folder, so a single check after the loop catches a file left by any of
    // them.
    EXPECT_TRUE(test::ListFiles(out.Path()).empty()) << "a refused run writes nothing";
}

TEST(LevelGenTest, ARestrictedRunUsesOnlyTheKindsAskedFor) {
    test::TempDir out;
    const test::ProcessResult run =
        test::RunProgram("levelgen", {"--out", out.Path().string(), "--chapters", "20", "--kinds", "bomb"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto files = test::ListFiles(out.Path());
    // Chapter 20 is the last of its group of five and holds levels 381 to 400. Exactly 20 files
    // also means that no index is written when --index is not given.
    ASSERT_EQ(files.size(), 20u);
    for (const std::string& file : files) {
        const nlohmann::json level = test::ReadJson(out / file);
        for (const auto& cell : level["bubbles"]) {
            const int id = cell["id"];
            EXPECT_TRUE(id <= 16 || id == 100 || id == 111) << file << " has id " << id;
            EXPECT_EQ(cell["item"], 0) << file;
        }
    }
}

TEST(ChaptersTest, LevelsFallIntoChaptersOf25_15_20_20_20) {
    // The five chapter lengths add up to 100 levels and then repeat. Level 201 therefore opens
    // chapter 11, and 3300 is the end of the 33rd round, chapter 33 * 5 = 165.
    const std::pair<int, int> cases[] = {{1, 1},   {25, 1},  {26, 2},   {40, 2},   {41, 3},   {60, 3},  {61, 4},
                                         {100, 5}, {101, 6}, {126, 7},  {200, 10}, {201, 11}, {3300, 165}};
    for (auto [level, chapter] : cases) EXPECT_EQ(Chapters::ChapterOf(level), chapter) << "level " << level;
    for (int chapter = 1; chapter <= Chapters::LastChapter(); ++chapter) {
        EXPECT_EQ(Chapters::ChapterOf(Chapters::FirstLevel(chapter)), chapter);
        EXPECT_EQ(Chapters::ChapterOf(Chapters::LastLevel(chapter)), chapter);
        // Chapters must join without a gap or an overlap. The last pass asks for the chapter after
        // the final one, so FirstLevel has to answer 3301 there and not clamp.
        EXPECT_EQ(Chapters::LastLevel(chapter) + 1, Chapters::FirstLevel(chapter + 1));
    }
}

TEST(CurriculumTest, EachChapterOpensGentlyAndPeaksNearItsEnd) {
    // Chapter 4 covers levels 61 to 80 and is partly hand-made, so chapter 5 is the first one that
    // is generated from end to end.
    for (int chapter = 5; chapter <= Chapters::LastChapter(); ++chapter) {
        const int first = Chapters::FirstLevel(chapter), last = Chapters::LastLevel(chapter);
        const double opening = levelgen::Curriculum::Difficulty(first);
        double peak = 0;
        for (int level = first + 1; level <= last; ++level) peak = std::max(peak, levelgen::Curriculum::Difficulty(level));
        EXPECT_LT(opening + 0.3, peak) << "chapter " << chapter;
        // The last level need not be the peak itself, but it must still be harder than the third
        // level of its chapter.
        EXPECT_GT(levelgen::Curriculum::Difficulty(last), levelgen::Curriculum::Difficulty(first + 2));
    }
    // Over the game the same place in a chapter gets harder.
    EXPECT_LT(levelgen::Curriculum::Difficulty(Chapters::LastLevel(6)),
              levelgen::Curriculum::Difficulty(Chapters::LastLevel(80)));
}

TEST(CurriculumTest, EveryNewFamilyFirstOpensAChapterAlone) {
    // Families are compared by address below, so the plans must point into the same lasting table
    // that AllFamilies hands out; copies would never match.
    const levelgen::Curriculum curriculum(19, {});
    for (const levelgen::KindFamily& family : levelgen::AllFamilies()) {
        if (family.chapter <= 4) continue;  // the hand-made levels showed it first
        const int first = Chapters::FirstLevel(family.chapter);
        bool seenAlone = false;
        // The family may appear alone on any of the chapter's first three levels, and the search
        // stops at the first such level.
        for (int level = first; level < first + 3 && !seenAlone; ++level) {
            const levelgen::LevelPlan plan = curriculum.Plan(level, 0);
            seenAlone = plan.families.size() == 1 && plan.families[0] == &family;
        }
        // Two families of one chapter: the second waits for a later opening.
        if (curriculum.SpotlightOf(family.chapter) == &family) {
            EXPECT_TRUE(seenAlone) << family.name;
        }
        // This holds for families without the spotlight too. A family of chapter 5, which opens at
        // level 81, must be absent from the plans of levels 69 to 80.
        for (int level = 69; level < first; ++level) {
            for (const auto* used : curriculum.Plan(level, 0).families) {
                ASSERT_NE(used, &family) << family.name << " on level " << level << " before its chapter";
            }
        }
    }
}

TEST(HexGridTest, CellsThatHangFromNothingAreDropped) {
    HexGrid grid(4);
    grid.At(0, 3).id = 0;
    grid.At(1, 3).id = 1;  // under (0, 3): odd rows touch x and x + 1 above
    grid.At(2, 4).id = 2;  // under (1, 3)
    grid.At(3, 9).id = 3;  // alone
    grid.DropLoose();
    // Row 2 is even and touches x - 1 and x above, so (2, 4) hangs from (1, 3), which hangs from
    // the top row. Support must be followed through the whole chain, not just one row up.
    EXPECT_EQ(grid.Count(), 3);
    EXPECT_TRUE(grid.At(3, 9).Empty());
    // The mirror depends on the row: even rows run from x = 0 to 10, odd rows only from 0 to 9.
    EXPECT_EQ(HexGrid::Mirror(0, 0), 10);
    EXPECT_EQ(HexGrid::Mirror(1, 0), 9);
}

TEST(LevelGeneratorTest, BoardsAreMirrorSymmetricAndHangFromTheCeiling) {
    const levelgen::Curriculum curriculum(19, {});
    // The book is empty, so boards must also be generated for levels that have no measured budget.
    const BudgetBook book;
    const levelgen::LevelGenerator generator(curriculum, book, false);
    for (int level : {69, 81, 150, 777, 1500, 2222, 3300}) {
        const levelgen::GeneratedLevel g = generator.Generate(level, 0);
        // DropLoose changes the grid, so it works on a copy. An equal count afterwards means that
        // no cell was loose.
        HexGrid dropped = g.grid;
        dropped.DropLoose();
        EXPECT_EQ(dropped.Count(), g.grid.Count()) << "level " << level;
        for (int r = 0; r < g.grid.Rows(); ++r) {
            for (int x = 0; x < HexGrid::Width(r); ++x) {
                // Only the shape must be symmetric; the ids of two mirrored cells may differ. The
                // middle cell of an even row, x = 5, is its own mirror.
                EXPECT_EQ(g.grid.At(r, x).Empty(), g.grid.At(r, HexGrid::Mirror(r, x)).Empty())
                    << "level " << level << " row " << r << " x " << x;
            }
        }
    }
}

TEST(BudgetBookTest, TheBudgetGivesTheCasualRateAskedForAndTheStrongBotItsSpare) {
    BudgetBook::Entry entry;
    entry.strong = {10, 12, 11};
    // Sorted, the wins need 14, 16, 18, 20 and 25 moves, and the sixth run never won. A rate of
    // 3/6 takes the third win, 18. A rate of 1.0 would need six wins, so the budget stays at the
    // largest, 25.
    entry.casual = {14, 20, std::nullopt, 16, 25, 18};
    struct Case {
        double rate;
        int budget;
    } cases[] = {{0.0, 14}, {1 / 6.0, 14}, {2 / 6.0, 16}, {3 / 6.0, 18}, {4 / 6.0, 20}, {5 / 6.0, 25}, {1.0, 25}};
    for (const Case& c : cases) {
        EXPECT_EQ(BudgetBook::BudgetFor(entry, c.rate), c.budget) << "rate " << c.rate;
        // The lost run caps the reachable rate at 5/6, and the small tolerance absorbs rounding in
        // the fractions.
        EXPECT_GE(BudgetBook::CasualRate(entry, c.budget), std::min(c.rate, 5.0 / 6) - 1e-9);
    }
    // The floor is the largest strong result plus two: 30 + 2 = 32 here, and 12 + 2 = 14 above.
    // The 30 comes first so that using the last entry would fail.
    entry.strong = {30, 8, 9};
    EXPECT_EQ(BudgetBook::BudgetFor(entry, 0.0), 32) << "the strong bot's hardest seed sets the floor";
    EXPECT_TRUE(BudgetBook::StrongWinsAll(entry));
    entry.strong.push_back(std::nullopt);
    EXPECT_FALSE(BudgetBook::StrongWinsAll(entry));
}

TEST(BudgetBookTest, LinesReadBackAndBrokenLinesAreRejected) {
    BudgetBook::Entry entry;
    entry.variant = 2;
    entry.fingerprint = "00ff";
    // The empty entry stands for a run that was not won and must survive the trip through text,
    // keeping its place in the list.
    entry.strong = {7, std::nullopt};
    entry.casual = {9};
    const auto parsed = BudgetBook::ParseLine(BudgetBook::Line(70, entry));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->first, 70);
    EXPECT_EQ(parsed->second.variant, 2);
    EXPECT_EQ(parsed->second.fingerprint, "00ff");
    EXPECT_EQ(parsed->second.strong, entry.strong);
    EXPECT_EQ(parsed->second.casual, entry.casual);
    // In order: a field too few, a level that is not a number, a word inside a list, and a
    // negative variant. Each line has a single fault, so each check is tested alone.
    for (const char* broken : {"70\t0\tab\t1,2", "x\t0\tab\t1\t2", "70\t0\tab\t1,two\t3", "70\t-1\tab\t1\t2"}) {
        EXPECT_FALSE(BudgetBook::ParseLine(broken)) << broken;
    }
}

}  // namespace
