// Levels 11-30 bring in the special kinds one family at a time. Each kind first appears in
// the level the catalogue's README names, the files keep the grid's shape, and only the
// playable modes are used. (The level index itself is checked with the starter levels.)
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "foundation/BubbleManager.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {

using hexpop::BubbleType;

constexpr int kFirst = 11;
constexpr int kLast = 30;

// As in resources/Catalogue/README.md, "Where each kind is first met".
const std::map<BubbleType, int> kFirstLevel = {
    {BubbleType::Flash, 11},        {BubbleType::Fire, 13},          {BubbleType::Bomb, 14},
    {BubbleType::Volcano, 15},      {BubbleType::Meteor, 16},        {BubbleType::Artist, 17},
    {BubbleType::Cloud, 18},        {BubbleType::TwoColor, 20},      {BubbleType::DoubleNormal, 21},
    {BubbleType::Star, 22},         {BubbleType::ArrowLeft, 24},     {BubbleType::ArrowRight, 24},
    {BubbleType::ArrowLeftTop, 25}, {BubbleType::ArrowRightTop, 25}, {BubbleType::RocketBuddy, 27},
    {BubbleType::BellCat, 28},      {BubbleType::BubbleAddBubble2, 29},
};

TEST(SpecialLevelsTest, EachKindFirstAppearsWhereTheCatalogueSaysAndTheBoardsKeepTheirShape) {
    foundationtest::FreshGame fresh;
    hexpop::BubbleManager catalogue;
    ASSERT_TRUE(catalogue.LoadFromResources());
    std::map<BubbleType, int> firstSeen;
    for (int level = kFirst; level <= kLast; ++level) {
        std::string error;
        auto map = hexpop::MapLoader::GetMap(level, &error);
        ASSERT_TRUE(map) << error;
        const auto mode = hexpop::GameManager::eMode;
        EXPECT_NE(mode, hexpop::ModeGame::HelpGhostBuddied) << "level " << level;
        int targets = 0;
        for (int r = 0; r < map->row; ++r) {
            // Odd rows are one cell shorter.
            if (r % 2 == 1) {
                EXPECT_FALSE(map->bubbles[r][10].isValid) << "level " << level << " row " << r;
            }
            for (const auto& cell : map->bubbles[r]) {
                if (!cell.isValid) continue;
                EXPECT_TRUE(catalogue.HasBubble(cell.bID)) << "level " << level << " id " << cell.bID;
                const BubbleType type = catalogue.GetBubbleData(cell.bID).type;
                firstSeen.emplace(type, level);
                if (type == BubbleType::Buddy || type == BubbleType::RocketBuddy || type == BubbleType::BellCat) {
                    ++targets;
                }
            }
        }
        if (mode == hexpop::ModeGame::FreeTheBuddies) {
            EXPECT_GT(targets, 0) << "level " << level;
        }
        hexpop::ResetAllStaticState();
    }
    for (const auto& [type, level] : kFirstLevel) {
        ASSERT_TRUE(firstSeen.contains(type)) << static_cast<int>(type);
        EXPECT_EQ(firstSeen[type], level) << static_cast<int>(type);
    }
}

}  // namespace
