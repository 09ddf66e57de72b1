#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "foundation/GameEnums.h"

namespace engine {
class Image;
class Object;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

// Dresses a level for its chapter and mode: background picture, top-bar colours and the
// chapter's decoration. Backgrounds are sprite resources; a missing one is logged and the
// plain colour of the chapter shows instead, so the level never goes dark.
class ThemeManager : public engine::Component {
public:
    static constexpr const char* BG_PATH_BEACH = "Themes/BG/BG_Beach/";
    static constexpr const char* BG_PATH_FOREST = "Themes/BG/BG_Forest/";
    static constexpr const char* BG_PATH_PRINCESS = "Themes/BG/BG_Princess/";
    static constexpr const char* BG_PATH_WATERFALL = "Themes/BG/BG_Waterfall/";
    static constexpr const char* BG_PATH_WITCH = "Themes/BG/BG_Witch/";
    static constexpr const char* BG_MODE_1_PREFIX = "BG_collect";
    static constexpr const char* BG_MODE_2_PREFIX = "BG_help";
    static constexpr const char* BG_MODE_3_PREFIX = "BG_chest";
    static constexpr const char* CHARACTERS_PATH = "Themes/Characters/";
    static constexpr int CHAPTER_1_LEVELS = 25;
    static constexpr int CHAPTER_2_LEVELS = 15;
    static constexpr int CHAPTER_3_LEVELS = 20;
    static constexpr int CHAPTERS_CIRCLE_COUNT = 5;

    engine::SpriteRenderer* backgroundImg = nullptr;
    std::vector<engine::Image*> topBgs;
    std::vector<engine::Object*> helpModeObjs;     // one per chapter
    std::vector<engine::Object*> collectModeObjs;  // one per chapter
    std::vector<engine::Color> topBgColors;        // three per chapter, one per mode
    std::vector<engine::Color> fadeColors;
    std::array<engine::Color, 2> fadeBG{};         // the two colours of the fade gradient
    engine::Color winBGColor{};
    engine::Object* winBG = nullptr;
    engine::Object* bottomObj = nullptr;
    engine::Vector3 characterPos{};
    engine::Vector3 characterScale{1, 1, 1};
    int chapterIndex = 0;
    // The area the background must cover (world units); the picture is scaled evenly to cover it.
    engine::Vector2 backgroundCover{0, 0};
    // Pictures to use, per chapter, when a chapter's own background is not shipped.
    std::vector<std::string> fallbackBackgrounds;
    // The colour shown where topBgColors has no entry for a chapter and mode.
    engine::Color defaultTopBgColor{1, 1, 1, 1};
    // The main character's look per chapter: character resource name -> skin of the one
    // character skeleton ("" is its own look). A chapter not listed keeps the own look.
    std::map<std::string, std::string> characterSkins;
    engine::SkeletonAnimation* charCtr = nullptr;

    // Chapter 0..4 of a level (levels past 100 repeat the first hundred).
    static int ChapterOf(int level);
    // The background folder of a level's chapter.
    static std::string GetBGPath(int level);
    // Background sprite resource for a mode and level, e.g. "Themes/BG/BG_Witch/BG_help".
    static std::string BackgroundName(ModeGame mode, int level);
    // The chapter's main character resource.
    static std::string CharacterName(int chapter);

    void SetupTheme(ModeGame modeGame, int level);
    // What SetupTheme put up: the sprite path, or empty when only the plain colour shows.
    const std::string& ShownBackground() const { return shownBackground_; }
    void SetupTopBGForWinScene();
    void UpdateFadeColor(int indexBG);

private:
    // One log line per chapter and mode the data leaves out, not one per level.
    void ReportMissing(const std::string& what, int chapter, int mode);
    void DressCharacter(int chapter);

    std::string shownBackground_;
    std::set<std::pair<std::string, int>> reported_;
};

}  // namespace hexpop
