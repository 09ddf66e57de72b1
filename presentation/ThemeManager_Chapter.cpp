/*
 * Turns a level number into its chapter, and the chapter into resource names for the background
 * and the main character. These are static functions without state, so they can be called before a
 * theme is set up.
 */
#include "presentation/ThemeManager.h"

namespace hexpop {

int ThemeManager::ChapterOf(int level) {
    // Level 125 becomes 25 and so falls in chapter 0.
    if (level > 100) level %= 100;
    if (level <= CHAPTER_1_LEVELS) return 0;
    if (level <= CHAPTER_1_LEVELS + CHAPTER_2_LEVELS) return 1;
    const int over = level - (CHAPTER_1_LEVELS + CHAPTER_2_LEVELS);
    // Adding 19 before the division rounds up: level 41 gives 20 / 20 = 1, level 60 gives 39 / 20
    // = 1 and level 61 gives 40 / 20 = 2.
    const int c = (over + CHAPTER_3_LEVELS - 1) / CHAPTER_3_LEVELS;  // ceiling of over / 20
    return 1 + c;                                                     // 41-60: 2, 61-80: 3, 81-100: 4
}

std::string ThemeManager::GetBGPath(int level) {
    switch (ChapterOf(level)) {
        case 1: return BG_PATH_WITCH;
        case 2: return BG_PATH_PRINCESS;
        case 3: return BG_PATH_WATERFALL;
        case 4: return BG_PATH_FOREST;
        default: return BG_PATH_BEACH;
    }
}

std::string ThemeManager::BackgroundName(ModeGame mode, int level) {
    // Modes not tested below keep this first prefix.
    const char* prefix = BG_MODE_1_PREFIX;
    if (mode == ModeGame::HelpGhostBuddied) prefix = BG_MODE_2_PREFIX;
    if (mode == ModeGame::ClearAllBubbles) prefix = BG_MODE_3_PREFIX;
    return GetBGPath(level) + prefix;
}

std::string ThemeManager::CharacterName(int chapter) {
    static constexpr const char* kNames[CHAPTERS_CIRCLE_COUNT] = {"White_cat", "Witch_cat", "Princess_cat",
                                                                  "Pool_cat", "Jungle_cat"};
    // A chapter out of range gets the first character, which keeps the array access in bounds.
    if (chapter < 0 || chapter >= CHAPTERS_CIRCLE_COUNT) chapter = 0;
    return std::string(CHARACTERS_PATH) + kNames[chapter];
}

}  // namespace hexpop
