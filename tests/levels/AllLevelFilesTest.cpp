// Every level the map can reach is a file the real loader accepts, the level index
// lists all of them with their modes, and no cell names a catalogue ID that is missing.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"
#include "tests/helpers/LogCapture.h"
#include "tests/tools/AssetFiles.h"

namespace {

// The index must hold exactly this many levels, so adding or removing levels means changing this
// number too.
constexpr int kLastLevel = 3300;

std::set<int> CatalogueIds() {
    const nlohmann::json rows = test::ReadJson(std::string(HEXPOP_SOURCE_RESOURCES) + "/Catalogue/bubbles.json");
    std::set<int> ids = {7, 100, 135, 136, 171};  // the IDs only level files use
    for (const auto& row : rows["bubbleDatas"]) ids.insert(row["ID"].get<int>());
    // Adds one further ID per base, for example 10 gives 17 and 1260 gives 1267.
    for (int base : {10, 80, 1260, 1300, 1310, 1320, 1330, 1340, 1350, 1360, 1370, 1380}) ids.insert(base + 7);
    return ids;
}

TEST(AllLevelFilesTest, EveryLevelLoadsAndTheIndexNamesItsMode) {
    engine::Resources::SetRoot(HEXPOP_SOURCE_RESOURCES);
    // The loader keeps its lists in statics, so they are cleared before loading and again at the
    // end.
    hexpop::ResetAllStaticState();
    ASSERT_TRUE(hexpop::MapLoader::LoadMap());
    const std::vector<int> nums = hexpop::MapLoader::levelNums;
    const std::vector<int> modes = hexpop::MapLoader::gameObjectives;
    ASSERT_EQ(nums.size(), static_cast<size_t>(kLastLevel));
    // Both sizes are asserted because the loop indexes the two lists without further checks; level
    // 1 sits at index 0 and level 3300 at 3299.
    ASSERT_EQ(modes.size(), nums.size());
    const std::set<int> ids = CatalogueIds();
    std::set<int> modesSeen;
    // Starts after the index is loaded, so it collects only what the level files cause.
    test::LogCapture log;
    for (int level = 1; level <= kLastLevel; ++level) {
        ASSERT_EQ(nums[static_cast<size_t>(level - 1)], level);
        std::string error;
        const auto map = hexpop::MapLoader::GetMap(level, &error);
        ASSERT_TRUE(map) << "level " << level << ": " << error;
        EXPECT_EQ(map->levelID, level);
        EXPECT_EQ(map->levelMode, modes[static_cast<size_t>(level - 1)]) << "level " << level;
        EXPECT_GT(map->stepsNum, 0) << "level " << level;
        // Stops the test here if there are fewer than three scores, since the next line reads
        // index 2.
        ASSERT_GE(map->targetScores.size(), 3u);
        EXPECT_LT(map->targetScores[0], map->targetScores[2]) << "level " << level;
        modesSeen.insert(map->levelMode);
        // Only mode 1 has to prove its goal; for it, one valid cell with a listed ID, such as 17
        // or 122, is enough.
        bool goal = map->levelMode != 1;
        for (const auto& row : map->bubbles) {
            for (const auto& cell : row) {
                // Cells not marked valid are skipped, so their IDs are neither checked nor counted
                // as a goal.
                if (!cell.isValid) continue;
                EXPECT_TRUE(ids.count(cell.bID)) << "level " << level << " names the unknown ID " << cell.bID;
                goal = goal || (cell.bID >= 10 && cell.bID <= 17) || (cell.bID >= 80 && cell.bID <= 87) ||
                       cell.bID == 122 || cell.bID == 128 || cell.bID == 136;
            }
        }
        EXPECT_TRUE(goal) << "level " << level << " frees buddies but has none";
    }
    // Proves two things: no level has a mode outside 1 to 3, and each of the three is used at
    // least once.
    EXPECT_EQ(modesSeen, (std::set<int>{1, 2, 3}));
    // The message is built only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    hexpop::ResetAllStaticState();
}

}  // namespace
