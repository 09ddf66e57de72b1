/*
 * Checks the arithmetic that places levels in chapters, and the two data files the level map is
 * built from. The chapter rules are static functions tested on plain numbers, and the database
 * test then uses them to judge the position of each button. Other tests feed small hand-made
 * databases and JSON texts to the loaders, to pin down how they extend, fall back or refuse. The
 * tests on shipped data start from a FreshGame and go through all 3300 levels, so they depend on
 * the real resource files.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/resources/Resources.h"
#include "foundation/MapLoader.h"
#include "levelmap/LevelModeData.h"
#include "levelmap/LevelSelectButtonSpawner.h"
#include "levelmap/LevelSelectDatabase.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using hexpop::LevelSelectButtonSpawner;

// The pattern repeats every 100 levels, which hold five chapters of 25, 15, 20, 20 and 20 levels.
// Level 126 is the 26th of the second hundred, so its chapter is 5 + 2 = 7, and level 3300 ends
// the 33rd hundred at 33 * 5 = 165. The cases sit on both sides of the borders.
TEST(LevelMapChapters, ChapterOfALevel) {
    const struct {
        int level, chapter;
    } cases[] = {{1, 1},   {25, 1},   {26, 2},   {40, 2},   {41, 3},   {60, 3},    {61, 4},    {81, 5},
                 {100, 5}, {101, 6},  {125, 6},  {126, 7},  {200, 10}, {201, 11},  {3299, 165}, {3300, 165}};
    for (const auto& c : cases) EXPECT_EQ(LevelSelectButtonSpawner::CalculateChapterCount(c.level), c.chapter) << c.level;
}

TEST(LevelMapChapters, FirstLevelsOfChapters) {
    for (int level : {1, 26, 41, 61, 81, 101, 126, 141, 161, 181, 201, 3281}) {
        EXPECT_TRUE(LevelSelectButtonSpawner::IsFirstLevelOfChapter(level)) << level;
    }
    for (int level : {2, 25, 27, 40, 42, 60, 80, 100, 102, 200, 3300}) {
        EXPECT_FALSE(LevelSelectButtonSpawner::IsFirstLevelOfChapter(level)) << level;
    }
}

// The height is that of the chapter's upper edge, so chapter 0 gives the map's bottom. Five
// chapters add 220.275: chapter 6 is 220.275 + 58.85 = 279.125, and chapter 165 is 33 * 220.275 =
// 7269.075.
TEST(LevelMapChapters, HeightBelowAChapter) {
    const struct {
        int chapter;
        float height;
    } cases[] = {{0, 0}, {1, 58.85f}, {2, 94.275f}, {3, 136.275f}, {5, 220.275f}, {6, 279.125f}, {10, 440.55f}, {165, 7269.075f}};
    for (const auto& c : cases) EXPECT_NEAR(LevelSelectButtonSpawner::CalculateHeight(c.chapter), c.height, 1e-2f) << c.chapter;
}

TEST(LevelMapData, TheShippedDatabaseHasEveryLevelClimbingChapterByChapter) {
    foundationtest::FreshGame fresh;
    const hexpop::LevelSelectDatabase db = hexpop::LevelSelectDatabase::Load();
    ASSERT_EQ(db.LastLevel(), 3300);
    for (int level = 1; level <= 3300; ++level) {
        const int chapter = LevelSelectButtonSpawner::CalculateChapterCount(level);
        const float y = db.Find(level)->position.y;
        // Every button lies inside its own chapter and on the map's width.
        EXPECT_GT(y, LevelSelectButtonSpawner::CalculateHeight(chapter - 1)) << level;
        EXPECT_LT(y, LevelSelectButtonSpawner::CalculateHeight(chapter)) << level;
        EXPECT_LT(std::fabs(db.Find(level)->position.x), 4.5f) << level;
        // Level 1 has no level below it to compare with.
        if (level > 1) {
            EXPECT_GT(y, db.Find(level - 1)->position.y) << level;
        }
    }
}

TEST(LevelMapData, CycleRuleRepeatsTheFirstCycleHigherUp) {
    hexpop::LevelSelectDatabase db;
    for (int level = 1; level <= 300; ++level) db.levelSelectDatas.push_back({level, {0.01f * level, 1.0f * level, 0}});
    db.ReCalculateSelectDatabase(3300);
    ASSERT_EQ(db.LastLevel(), 3300);
    // Level 301 is level 1 three cycles up; level 3300 is level 100 thirty-two cycles up.
    EXPECT_NEAR(db.Find(301)->position.y, 1.0f + 3 * 220.275f, 1e-3f);
    EXPECT_NEAR(db.Find(301)->position.x, 0.01f, 1e-6f);
    EXPECT_NEAR(db.Find(3300)->position.y, 100.0f + 32 * 220.275f, 1e-2f);
}

// The reason is searched for as a part of the message, so the words around it may change. Level
// numbers have to start at 1, which is why a list opening with level 2 is refused.
TEST(LevelMapData, RefusesBrokenFilesWithAReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {{"[]", "not a JSON object"},
                 {"{\"levelSelectDatas\": 3}", "no array"},
                 {"{\"levelSelectDatas\": [{\"levelID\": 2, \"position\": [0, 0, 0]}]}", "is level 2"},
                 {"{\"levelSelectDatas\": [{\"levelID\": 1, \"position\": [0, 0]}]}", "three numbers"},
                 {"{\"levelSelectDatas\": [{\"levelID\": 1, \"position\": [0, \"a\", 0]}]}", "not numbers"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(hexpop::LevelSelectDatabase::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(LevelMapData, ModeListFallsBackToModeOneOnce) {
    foundationtest::LogCapture log;
    std::string error;
    auto modes = hexpop::LevelModeData::Parse(R"({"listModeData": [{"levelID": 1, "mode": 3}, {"levelID": 2, "mode": 9}]})", &error);
    ASSERT_TRUE(modes) << error;
    EXPECT_EQ(modes->GetGameMode(1), 3);
    EXPECT_EQ(modes->GetGameMode(2), 1);  // unknown mode
    EXPECT_EQ(modes->GetGameMode(3), 1);  // not listed
    EXPECT_EQ(modes->GetGameMode(4), 1);
    // Levels 2, 3 and 4 all fell back to mode 1, yet the log holds this message once.
    EXPECT_EQ(log.Count("not in the mode list"), 1);
    EXPECT_FALSE(hexpop::LevelModeData::Parse(R"({"listModeData": [{"levelID": 2, "mode": 1}]})", &error));
}

// The lead reruns tools/mapdata when levels land; this catches a mode list left behind.
TEST(LevelMapData, ShippedModeListAgreesWithEveryLevelFile) {
    foundationtest::FreshGame fresh;
    const hexpop::LevelModeData modes = hexpop::LevelModeData::Load();
    ASSERT_EQ(modes.Count(), 3300);
    int checked = 0;
    for (int level = 1; level <= 3300; ++level) {
        // A level without a file has nothing to compare its listed mode with, so it is passed over
        // and not counted.
        if (!engine::Resources::Exists(hexpop::MapLoader::LevelResourceName(level), {".json"})) continue;
        const auto map = hexpop::MapLoader::GetMap(level);
        ASSERT_TRUE(map) << level;
        // Modes 2 and 3 are taken from the level file as they are; any other value counts as mode
        // 1.
        const int expected = map->levelMode == 2 || map->levelMode == 3 ? map->levelMode : 1;
        EXPECT_EQ(modes.GetGameMode(level), expected) << "level " << level << ": run tools/mapdata again";
        ++checked;
    }
    // Without this lower bound the test would pass with no level files found at all.
    EXPECT_GE(checked, 68);
}

}  // namespace
