/*
 * Loads levels 1 to 10 through MapLoader and checks their boards cell by cell, then checks the
 * level index against the mode each loaded map reports. The first test reads GameManager::eMode
 * after GetMap, so that check has to stay in the same pass as the load it belongs to. The second
 * walks MapLoader's two parallel lists, which LoadMap has to fill first. All of this is static
 * state, so both tests hold a StaticReset.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"

namespace {

using hexpop::MapLoader;

struct StaticReset {
    StaticReset() { hexpop::ResetAllStaticState(); }
    // Runs on an early return from a failed ASSERT too, so the next test does not inherit this
    // one's level.
    ~StaticReset() { hexpop::ResetAllStaticState(); }
};

constexpr int kStarterLevels = 10;

// Plain colours 0..6 and buddies 10..16 are all the starter levels use.
bool IsStarterBubble(int id) { return (id >= 0 && id <= 6) || (id >= 10 && id <= 16); }

TEST(StarterLevelsTest, EveryLevelLoadsAndUsesOnlyPlainBubblesAndBuddies) {
    StaticReset reset;
    for (int level = 1; level <= kStarterLevels; ++level) {
        std::string error;
        auto map = MapLoader::GetMap(level, &error);
        ASSERT_TRUE(map) << error;
        EXPECT_EQ(map->levelID, level);
        EXPECT_GT(map->stepsNum, 0);
        int buddies = 0;
        std::set<int> colors;
        for (const auto& row : map->bubbles) {
            for (const auto& cell : row) {
                if (!cell.isValid) continue;
                EXPECT_TRUE(IsStarterBubble(cell.bID)) << "level " << level << " id " << cell.bID;
                EXPECT_EQ(cell.item, 0);
                // The last digit is the colour for both families: ids 3 and 13 both give 3, so a
                // buddy adds no colour beyond its plain bubble's.
                colors.insert(cell.bID % 10);
                if (cell.bID >= 10) ++buddies;
            }
        }
        // Odd rows are one cell shorter: their last column never holds a bubble.
        for (int r = 1; r < map->row; r += 2) EXPECT_FALSE(map->bubbles[r][10].isValid) << "level " << level;
        const auto mode = hexpop::GameManager::eMode;
        if (mode == hexpop::ModeGame::FreeTheBuddies) {
            EXPECT_GT(buddies, 0) << "level " << level;
        } else {
            EXPECT_EQ(mode, hexpop::ModeGame::ClearAllBubbles) << "level " << level;
            EXPECT_EQ(buddies, 0) << "level " << level;
        }
        // A gentle curve: more colours and more moves as the levels go on.
        EXPECT_LE(colors.size(), level <= 2 ? 3u : 5u) << "level " << level;
    }
}

TEST(StarterLevelsTest, LevelIndexListsEveryStarterLevelWithItsMode) {
    StaticReset reset;
    ASSERT_TRUE(MapLoader::LoadMap());
    // One index reads both lists below, so they must be equally long.
    ASSERT_EQ(MapLoader::levelNums.size(), MapLoader::gameObjectives.size());
    ASSERT_GE(MapLoader::levelNums.size(), static_cast<size_t>(kStarterLevels));
    // Covers the whole index, so listed levels past the starter ones must load and agree too.
    for (size_t i = 0; i < MapLoader::levelNums.size(); ++i) {
        auto map = MapLoader::GetMap(MapLoader::levelNums[i]);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->levelMode, MapLoader::gameObjectives[i]) << "level " << MapLoader::levelNums[i];
    }
}

}  // namespace
