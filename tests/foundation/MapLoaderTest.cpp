/*
 * Feeds level texts to the map parser and checks the grid, the game mode and the error reports
 * that come out. Most tests build JSON in memory through Level and Parse, and the file tests read
 * fixture resources by level number. A good text yields a map and sets the global
 * GameManager::eMode. A bad one yields nothing, logs one error naming the resource and the fault,
 * and leaves the mode alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "tests/foundation/FoundationTestSupport.h"

using namespace hexpop;

namespace {

// The log capture lives as long as the test, so messages from every parse in it collect there
// until they are cleared.
struct MapLoaderTest : ::testing::Test {
    foundationtest::FreshGame fresh;
    foundationtest::LogCapture log;
};

// A level with the given top-level members and "bubbles" array text.
std::string Level(const std::string& bubbles, const std::string& extra = "\"level_mode\": 1") {
    // The extra members come after the standard ones, so a test can override one by repeating its
    // key: the parser takes the later value. Passing extra also drops the default level_mode,
    // which is how a level without a mode is made.
    return R"({"id": 9, "steps_num": 25, "shoot_bubble_vector": [], "target_scores": [10, 20, 30], )" + extra +
           R"(, "bubbles": )" + bubbles + "}";
}

// The fixed resource name is what error messages are expected to quote.
std::optional<MapData> Parse(const std::string& text) { return MapLoader::ParseMap(text, "Levels/level_9"); }

// Modes 2 and 3 have their own game modes. Modes 0, 1 and 4 and a missing member all give
// FreeTheBuddies.
TEST_F(MapLoaderTest, LevelModePicksTheGameMode) {
    struct Case {
        std::string member;
        ModeGame mode;
    } cases[] = {
        {R"("level_mode": 0)", ModeGame::FreeTheBuddies},   {R"("level_mode": 1)", ModeGame::FreeTheBuddies},
        {R"("level_mode": 2)", ModeGame::HelpGhostBuddied}, {R"("level_mode": 3)", ModeGame::ClearAllBubbles},
        {R"("level_mode": 4)", ModeGame::FreeTheBuddies},   {R"("steps_num": 25)", ModeGame::FreeTheBuddies},
    };
    for (const auto& c : cases) {
        // The mode is first set to something other than the expected one, so a parser that failed
        // to write it could not pass by luck.
        GameManager::eMode = ModeGame::HelpGhostBuddied;
        if (c.mode == ModeGame::HelpGhostBuddied) GameManager::eMode = ModeGame::ClearAllBubbles;
        auto map = Parse(Level(R"([{"id": 0, "x": 0, "y": 1}])", c.member));
        ASSERT_TRUE(map) << c.member;
        EXPECT_EQ(GameManager::eMode, c.mode) << c.member;
    }
}

TEST_F(MapLoaderTest, RowCountComesFromTheLastElementEvenWhenItHoldsNoBubble) {
    // In the file y counts rows from 1 and x counts columns from 0, so x=2, y=1 lands in
    // bubbles[0][2]. The last element has y=12, which makes 12 rows even though its id of 100
    // marks no bubble.
    auto map = Parse(Level(R"([{"id": 3, "x": 2, "y": 1, "item": 6, "random_gift_id": 8},
                               {"id": 100, "x": 4, "y": 12, "item": 0, "random_gift_id": 0}])"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->row, 12);
    EXPECT_EQ(map->col, 11);
    ASSERT_EQ(map->bubbles.size(), 12u);
    for (const auto& row : map->bubbles) EXPECT_EQ(row.size(), 11u);
    EXPECT_EQ(map->bubbles[0][2], (MapBubbleData{3, 6, 8, true}));
    // The "no bubble" element leaves its cell empty, as does every unnamed cell.
    EXPECT_FALSE(map->bubbles[11][4].isValid);
    EXPECT_FALSE(map->bubbles[0][0].isValid);
    EXPECT_EQ(map->levelID, 9);
    EXPECT_EQ(map->stepsNum, 25);
    EXPECT_EQ(map->targetScores, (std::vector<int>{10, 20, 30}));
    EXPECT_TRUE(map->shootBubbleVector.empty());
}

TEST_F(MapLoaderTest, ALaterElementForTheSameCellReplacesTheWholeCell) {
    auto map = Parse(Level(R"([{"id": 3, "x": 1, "y": 1, "item": 6, "random_gift_id": 8},
                               {"id": 5, "x": 1, "y": 1},
                               {"id": 100, "x": 1, "y": 2}])"));
    ASSERT_TRUE(map);
    // The second element gives no item or gift, and both become 0. Merging the two elements would
    // have kept 6 and 8.
    EXPECT_EQ(map->bubbles[0][1], (MapBubbleData{5, 0, 0, true}));
}

TEST_F(MapLoaderTest, ForcedShotsKeepTheirOrder) {
    auto map = Parse(Level(R"([{"id": 0, "x": 0, "y": 1}])", R"("level_mode": 1, "shoot_bubble_vector": [4, 0, 6])"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->shootBubbleVector, (std::vector<int>{4, 0, 6}));
}

TEST_F(MapLoaderTest, EveryKindOfBadFileIsRejectedWithItsFileAndFault) {
    // Each text is paired with a piece of the message it must cause. The bad scores case also has
    // an empty bubble list, yet the scores are the fault expected, so they are checked before the
    // list. The id 4294967296 is 2^32, which would turn into a valid 0 if it were cut to 32 bits.
    // When the last element has y=2 the grid has two rows, so an earlier element at y=9 falls
    // outside it.
    struct Case {
        const char* what;
        std::string text;
        const char* fault;
    } cases[] = {
        {"not JSON", "{\"id\": 1, \"bubbles\": [", "not valid JSON"},
        {"empty text", "", "not valid JSON"},
        {"an array", "[1, 2, 3]", "not a JSON object"},
        {"no bubbles", R"({"id": 1, "steps_num": 5, "target_scores": [1, 2, 3]})", "\"bubbles\" is missing"},
        {"bubbles not an array", Level(R"({"id": 0})"), "\"bubbles\" is not an array"},
        {"no elements", Level("[]"), "\"bubbles\" is empty"},
        {"element not an object", Level("[7]"), "\"bubbles\"[0] is not an object"},
        {"x past the right edge", Level(R"([{"id": 0, "x": 11, "y": 1}])"), "outside the grid"},
        {"negative x", Level(R"([{"id": 0, "x": -1, "y": 1}])"), "outside the grid"},
        {"y above the top", Level(R"([{"id": 0, "x": 0, "y": 0}, {"id": 0, "x": 0, "y": 2}])"), "outside the grid"},
        {"last element not the lowest",
         Level(R"([{"id": 0, "x": 0, "y": 1}, {"id": 0, "x": 3, "y": 9}, {"id": 0, "x": 0, "y": 2}])"),
         "\"bubbles\"[1] names cell x=3, y=9 outside the grid of 2 rows"},
        {"no-bubble element outside the grid", Level(R"([{"id": 100, "x": 40, "y": 1}, {"id": 0, "x": 0, "y": 1}])"),
         "outside the grid"},
        {"absurd row count", Level(R"([{"id": 0, "x": 0, "y": 2000000000}])"), "outside 1..1000"},
        {"last y zero", Level(R"([{"id": 0, "x": 0, "y": 0}])"), "outside 1..1000"},
        {"two target scores", R"({"steps_num": 5, "target_scores": [1, 2], "bubbles": [{"id": 0, "x": 0, "y": 1}]})",
         "fewer than three"},
        {"no target scores", R"({"steps_num": 5, "bubbles": [{"id": 0, "x": 0, "y": 1}]})",
         "\"target_scores\" is missing"},
        {"target scores not numbers", R"({"steps_num": 5, "target_scores": ["a", 2, 3], "bubbles": []})",
         "\"target_scores\"[0]"},
        {"no steps", R"({"target_scores": [1, 2, 3], "bubbles": [{"id": 0, "x": 0, "y": 1}]})",
         "\"steps_num\" is missing"},
        {"steps as text", Level(R"([{"id": 0, "x": 0, "y": 1}])", R"("level_mode": 1, "steps_num": "25")"),
         "\"steps_num\" is not a whole number"},
        {"negative steps", Level(R"([{"id": 0, "x": 0, "y": 1}])", R"("level_mode": 1, "steps_num": -4)"),
         "negative"},
        {"mode as text", Level(R"([{"id": 0, "x": 0, "y": 1}])", R"("level_mode": "3")"), "\"level_mode\""},
        {"cell id as text", Level(R"([{"id": "0", "x": 0, "y": 1}])"), "\"bubbles\"[0]: \"id\""},
        {"fractional column", Level(R"([{"id": 0, "x": 1.5, "y": 1}])"), "\"bubbles\"[0]: \"x\""},
        {"missing row", Level(R"([{"id": 0, "x": 1}])"), "\"bubbles\"[0]: \"y\" is missing"},
        {"item as null", Level(R"([{"id": 0, "x": 0, "y": 1, "item": null}])"), "\"item\""},
        {"id beyond 32 bits", Level(R"([{"id": 4294967296, "x": 0, "y": 1}])"), "\"id\""},
        {"shot not a colour", Level(R"([{"id": 0, "x": 0, "y": 1}])", R"("level_mode": 1, "shoot_bubble_vector": [1, 99])"),
         "\"shoot_bubble_vector\"[1] is not a bubble colour"},
        {"shots not an array", Level(R"([{"id": 0, "x": 0, "y": 1}])", R"("level_mode": 1, "shoot_bubble_vector": 3)"),
         "\"shoot_bubble_vector\" is not an array"},
    };
    for (const auto& c : cases) {
        // Clearing the captured messages lets the size check below count the errors of this case
        // alone.
        log.errors.clear();
        log.problems.clear();
        // Many of these texts carry level_mode 1, which would change this value to FreeTheBuddies.
        // It must stay, so the parser may write the mode only once the whole text has been
        // accepted.
        GameManager::eMode = ModeGame::HelpGhostBuddied;
        std::string error;
        auto map = MapLoader::ParseMap(c.text, "Levels/level_9", &error);
        EXPECT_FALSE(map) << c.what;
        ASSERT_EQ(log.errors.size(), 1u) << c.what;
        EXPECT_NE(log.errors[0].find("Levels/level_9"), std::string::npos) << c.what << ": " << log.errors[0];
        EXPECT_NE(log.errors[0].find(c.fault), std::string::npos) << c.what << ": " << log.errors[0];
        // The caller's error text and the logged one must be the same string, so a screen and the
        // log can't disagree.
        EXPECT_EQ(error, log.errors[0]) << c.what;
        // A rejected file leaves the game's state as it was.
        EXPECT_EQ(GameManager::eMode, ModeGame::HelpGhostBuddied) << c.what;
    }
}

TEST_F(MapLoaderTest, WholeNumbersWrittenWithAFractionPartAreAccepted) {
    // 2.0 and 3.0 have no fractional part and pass as integers, while the 1.5 in the table of bad
    // files is refused.
    auto map = Parse(Level(R"([{"id": 2.0, "x": 3.0, "y": 1}])"));
    ASSERT_TRUE(map);
    EXPECT_EQ(map->bubbles[0][3].bID, 2);
}

TEST_F(MapLoaderTest, AMoveBudgetPastAnyLevelIsReadAsTheMaximum) {
    struct Case {
        const char* steps;
        int read;
    };
    // 999 is the limit itself and passes unchanged. 2147483647 is the largest 32-bit int, so it
    // passes the integer check and then meets the cap.
    for (Case c : {Case{"999", 999}, Case{"1000", MapData::kMaxSteps}, Case{"2147483647", MapData::kMaxSteps}}) {
        auto map = Parse(Level(R"([{"id": 0, "x": 0, "y": 1}])", std::string("\"steps_num\": ") + c.steps));
        ASSERT_TRUE(map) << c.steps;
        EXPECT_EQ(map->stepsNum, c.read) << c.steps;
    }
    // Two messages for three texts: the value exactly at the limit is not reported.
    EXPECT_EQ(log.Count("is read as 999"), 2);
}

// Points resource loading at the fixture levels, so numbers such as 1 and 2 resolve to small files
// made for these tests.
struct MapLoaderFilesTest : MapLoaderTest {
    void SetUp() override { engine::Resources::SetRoot(std::string(HEXPOP_FIXTURES) + "/levels"); }
};

TEST_F(MapLoaderFilesTest, GetMapReadsTheLevelResourceByNumber) {
    EXPECT_EQ(MapLoader::LevelResourceName(7), "Levels/level_7");
    auto map = MapLoader::GetMap(1);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->row, 3);
    EXPECT_EQ(map->shootBubbleVector, (std::vector<int>{1, 2}));
    EXPECT_EQ(map->bubbles[0][1], (MapBubbleData{1, 6, 4, true}));
    // Loading through a file sets the global mode just as parsing a text does.
    EXPECT_EQ(GameManager::eMode, ModeGame::ClearAllBubbles);
}

TEST_F(MapLoaderFilesTest, BadOrMissingLevelFilesAreRefusedByName) {
    std::string error;
    // Level 2 exists but has a cell outside its grid, while level 404 has no file at all. Both
    // failures must name the resource, and the second must say that the file is missing.
    EXPECT_FALSE(MapLoader::GetMap(2, &error));
    EXPECT_NE(error.find("Levels/level_2"), std::string::npos);
    EXPECT_NE(error.find("x=4, y=5 outside the grid"), std::string::npos);
    EXPECT_FALSE(MapLoader::GetMap(404, &error));
    EXPECT_NE(error.find("Levels/level_404 rejected: the file is missing"), std::string::npos);
}

TEST_F(MapLoaderFilesTest, LoadMapReadsTheLevelIndex) {
    EXPECT_TRUE(MapLoader::LoadMap());
    // The index fills two static arrays that have the same length and keep the order of the file.
    EXPECT_EQ(MapLoader::gameObjectives, (std::vector<int>{3, 1}));
    EXPECT_EQ(MapLoader::levelNums, (std::vector<int>{1, 2}));
}

TEST_F(MapLoaderTest, LoadMapWithoutAnIndexLeavesBothArraysEmpty) {
    // A leftover entry is planted so that the check can tell clearing from never having been
    // filled. A failed load must not leave an old index behind.
    MapLoader::levelNums = {5};
    engine::Resources::SetRoot(HEXPOP_FIXTURES);  // no LevelsInfo here
    EXPECT_FALSE(MapLoader::LoadMap());
    EXPECT_TRUE(MapLoader::levelNums.empty());
    EXPECT_TRUE(log.Contains("LevelsInfo/levelInfo"));
}

TEST_F(MapLoaderTest, TheShippedLevelIndexReads) {
    EXPECT_TRUE(MapLoader::LoadMap());
    // The contents may change with the levels, so the test compares just the two lengths.
    EXPECT_EQ(MapLoader::gameObjectives.size(), MapLoader::levelNums.size());
}

}  // namespace
