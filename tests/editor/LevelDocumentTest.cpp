/*
 * Checks that a level edited as a document is written in a form the game's loader accepts, and
 * that a refused or interrupted save leaves a usable file behind. Documents come from a file, from
 * text or from an empty level, are changed by painting cells or setting fields, and go back out
 * through ToText or Save. MapLoader then reads the result independently of the editor's own
 * reader. The bubble catalogue loaded by the fixture decides which bubble and item ids count as
 * known.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "editor/LevelDocument.h"
#include "engine/resources/Resources.h"
#include "foundation/BubbleManager.h"
#include "foundation/MapLoader.h"
#include "tests/foundation/FoundationTestSupport.h"
#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/TempDir.h"

namespace {

using hexpop::LevelDocument;

// Binary mode keeps line endings as they are on disk, so comparing two results compares the files
// byte for byte.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct LevelDocumentTest : ::testing::Test {
    foundationtest::FreshGame fresh;
    hexpop::BubbleManager catalogue;
    LevelDocumentTest() {
        // The root has to be set before the catalogue is loaded from it. Being a member declared
        // first, fresh is constructed before the catalogue and destroyed after it.
        engine::Resources::SetRoot(HEXPOP_SOURCE_RESOURCES);
        catalogue.LoadFromResources();
    }
};

// Every shipped kind of level survives being opened and saved by the editor: the loader
// reads exactly the same level back.
TEST_F(LevelDocumentTest, ShippedLevelsComeBackTheSameAfterARoundTrip) {
    for (int level : {1, 5, 12, 33, 47, 61, 68}) {
        const auto file = std::filesystem::path(HEXPOP_SOURCE_RESOURCES) / "Levels" / ("level_" + std::to_string(level) + ".json");
        std::string error;
        auto doc = LevelDocument::FromFile(file, &error);
        ASSERT_TRUE(doc) << error;
        EXPECT_EQ(doc->Problem(catalogue), "") << "level " << level;
        // One side parses the shipped bytes and the other the document's own text, so a field the
        // editor dropped or changed on the way shows up as a difference between two maps from the
        // same loader.
        auto original = hexpop::MapLoader::ParseMap(ReadFile(file), "original", &error);
        auto again = hexpop::MapLoader::ParseMap(doc->ToText(), "again", &error);
        ASSERT_TRUE(original && again) << error;
        EXPECT_EQ(again->stepsNum, original->stepsNum);
        EXPECT_EQ(again->levelMode, original->levelMode);
        EXPECT_EQ(again->shootBubbleVector, original->shootBubbleVector);
        EXPECT_EQ(again->targetScores, original->targetScores);
        // A fatal check, because the loops below index both grids with the original's row count.
        ASSERT_EQ(again->row, original->row) << "level " << level;
        for (int r = 0; r < original->row; ++r) {
            for (int c = 0; c < original->col; ++c) {
                const auto& a = original->bubbles[static_cast<size_t>(r)][static_cast<size_t>(c)];
                const auto& b = again->bubbles[static_cast<size_t>(r)][static_cast<size_t>(c)];
                EXPECT_EQ(a.isValid, b.isValid) << level << " " << r << "," << c;
                // An invalid cell holds no bubble, so its id and item are not compared.
                if (a.isValid) {
                    EXPECT_EQ(a.bID, b.bID);
                    EXPECT_EQ(a.item, b.item);
                }
            }
        }
    }
}

TEST_F(LevelDocumentTest, RefusesToSaveWhatTheGameWouldRejectAndSaysWhy) {
    // Builds a new document for each case, so the damage done by one case cannot hide or cause the
    // error of the next. The bubble at (0, 0) is also what the unknown item is attached to.
    auto valid = [] {
        LevelDocument doc = LevelDocument::Empty(3);
        doc.Paint(0, 0, 1);
        doc.Paint(1, 2, 2);
        return doc;
    };
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(LevelDocument&);
        const char* says;
    };
    const Case cases[] = {
        {"no bubbles", [](LevelDocument& d) { d.cells.clear(); }, "no bubbles"},
        {"an unknown bubble", [](LevelDocument& d) { d.Paint(0, 3, 9999); }, "no bubble 9999"},
        {"an unknown item", [](LevelDocument& d) { d.SetItem(0, 0, 777); }, "no item 777"},
        {"falling targets", [](LevelDocument& d) { d.targets = {300, 200, 100}; }, "must rise"},
        {"two targets", [](LevelDocument& d) { d.targets = {100, 200}; }, "three target scores"},
        {"no moves", [](LevelDocument& d) { d.steps = 0; }, "at least one move"},
        {"a shot of no colour", [](LevelDocument& d) { d.shots = {2, 9}; }, "colour 0-6"},
        {"the hidden cell of an odd row", [](LevelDocument& d) { d.Paint(1, 10, 1); }, "odd rows"},
    };
    test::TempDir dir;
    const auto file = dir / "level_3.json";
    // This save must succeed: it proves the unspoiled document is acceptable and puts on disk the
    // bytes that the refused saves are compared with.
    ASSERT_EQ(valid().Save(file, catalogue), "");
    const std::string saved = ReadFile(file);
    for (const Case& c : cases) {
        LevelDocument doc = valid();
        c.spoil(doc);
        const std::string error = doc.Save(file, catalogue);
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(ReadFile(file), saved) << c.what << ": the file on disk was not touched";
    }
}

TEST_F(LevelDocumentTest, EditingKeepsTheRowCountTheLoaderWillRead) {
    LevelDocument doc = LevelDocument::Empty(9);
    doc.Paint(0, 0, 1);
    doc.Paint(5, 3, 2);
    // The row count is the highest painted row index plus one: painting row 5 gives 6. After that
    // bubble is erased, trimming falls back to the one in row 0 and gives 1.
    EXPECT_EQ(doc.rows, 6);
    doc.Erase(5, 3);
    doc.TrimRows();
    EXPECT_EQ(doc.rows, 1);
    doc.rows = 4;  // room left below the bubbles on purpose
    std::string error;
    auto map = hexpop::MapLoader::ParseMap(doc.ToText(), "edited", &error);
    ASSERT_TRUE(map) << error;
    // Empty rows set on purpose are written out and read back, so the loader sees 4 rows although
    // only the first holds a bubble.
    EXPECT_EQ(map->row, 4);
    EXPECT_FALSE(doc.Paint(30, 0, 1)) << "below the last row the editor offers";
    EXPECT_FALSE(doc.SetItem(2, 2, 1)) << "an item needs a bubble to ride";
    EXPECT_FALSE(LevelDocument::FromText("{\"id\": 3}", &error));
    EXPECT_NE(error.find("not a level file"), std::string::npos);
}

// Killing the editor in the middle of saving leaves a whole level on disk: the last
// acknowledged save or the one after it, never a part of one.
TEST_F(LevelDocumentTest, ASaveKilledAtAnyMomentLeavesAWholeLevel) {
    test::TempDir dir;
    const auto file = dir / "level_7.json";
    for (int killAfter : {1, 7, 23}) {
        // Each round saves over the same path, so later rounds start with a level already on disk.
        // The kill comes once the program has reported at least killAfter lines, which also makes
        // lines.back() below valid.
        test::KilledRun run = test::RunAndKill("level_saver_main", {file.string(), "100000000"}, killAfter);
        ASSERT_TRUE(run.killed);
        ASSERT_GE(static_cast<int>(run.lines.size()), killAfter);
        std::string error;
        auto doc = LevelDocument::FromFile(file, &error);
        ASSERT_TRUE(doc) << error;
        ASSERT_TRUE(hexpop::MapLoader::ParseMap(ReadFile(file), "saved", &error)) << error;
        // The file can be replaced just before its line is reported, so the disk may be one save
        // ahead: after a last line of 23, either 23 or 24 steps is right.
        const long acked = run.lines.back();
        EXPECT_TRUE(doc->steps == acked || doc->steps == acked + 1) << doc->steps << " after " << acked;
    }
}

}  // namespace
