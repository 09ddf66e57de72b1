/*
 * Checks how a level number turns into a chapter, a background folder and the full sprite names
 * built on it. The functions are static and take plain numbers, so no scene is loaded.
 */
#include "presentation/ThemeManager.h"

#include <gtest/gtest.h>

namespace {

using hexpop::ModeGame;
using hexpop::ThemeManager;

TEST(ThemeManagerTest, ChapterFollowsTheLevelAndRepeatsEveryHundred) {
    struct Case {
        int level, chapter;
        const char* path;
    };
    // Both ends of each chapter are listed: 1-25, 26-40, 41-60, 61-80 and 81-100. Past 100 the
    // count wraps, so 126 reads as 26 and gives chapter 1. An exact multiple above it wraps to
    // chapter 0 (200, 3300), while 100 itself stays in chapter 4.
    const Case cases[] = {
        {1, 0, "Themes/BG/BG_Beach/"},      {25, 0, "Themes/BG/BG_Beach/"},
        {26, 1, "Themes/BG/BG_Witch/"},     {40, 1, "Themes/BG/BG_Witch/"},
        {41, 2, "Themes/BG/BG_Princess/"},  {60, 2, "Themes/BG/BG_Princess/"},
        {61, 3, "Themes/BG/BG_Waterfall/"}, {80, 3, "Themes/BG/BG_Waterfall/"},
        {81, 4, "Themes/BG/BG_Forest/"},    {100, 4, "Themes/BG/BG_Forest/"},
        {101, 0, "Themes/BG/BG_Beach/"},    {126, 1, "Themes/BG/BG_Witch/"},
        {200, 0, "Themes/BG/BG_Beach/"},    {3300, 0, "Themes/BG/BG_Beach/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThemeManager::ChapterOf(c.level), c.chapter) << "level " << c.level;
        EXPECT_EQ(ThemeManager::GetBGPath(c.level), c.path) << "level " << c.level;
    }
}

TEST(ThemeManagerTest, BackgroundNameJoinsFolderAndModePrefix) {
    // Level 30 lies in 26-40, hence the Witch folder.
    EXPECT_EQ(ThemeManager::BackgroundName(ModeGame::HelpGhostBuddied, 30), "Themes/BG/BG_Witch/BG_help");
    EXPECT_EQ(ThemeManager::BackgroundName(ModeGame::FreeTheBuddies, 3), "Themes/BG/BG_Beach/BG_collect");
    EXPECT_EQ(ThemeManager::BackgroundName(ModeGame::ClearAllBubbles, 90), "Themes/BG/BG_Forest/BG_chest");
    EXPECT_EQ(ThemeManager::CharacterName(3), "Themes/Characters/Pool_cat");
}

}  // namespace
