/*
 * Applies a chapter's look to the level scene. SetupTheme works out the chapter from the level,
 * switches the decorations, picks the bar colour and the background, and then dresses the main
 * character. Gaps in the data lead to a default or fallback look and a log line, not to a failure.
 * UpdateFadeColor has to come after SetupTheme, which overwrites both fade colours.
 */
#include "presentation/ThemeManager.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace hexpop {

void ThemeManager::SetupTheme(ModeGame modeGame, int level) {
    chapterIndex = ChapterOf(level);
    const auto chapter = static_cast<size_t>(chapterIndex);
    const auto mode = static_cast<size_t>(modeGame);
    for (size_t i = 0; i < collectModeObjs.size(); ++i) {
        // Setting each entry, not just the matching one, also hides what an earlier call for
        // another chapter or mode left showing.
        if (collectModeObjs[i]) collectModeObjs[i]->SetActive(modeGame == ModeGame::FreeTheBuddies && i == chapter);
    }
    for (size_t i = 0; i < helpModeObjs.size(); ++i) {
        if (helpModeObjs[i]) helpModeObjs[i]->SetActive(modeGame == ModeGame::HelpGhostBuddied && i == chapter);
    }

    // Colours lie in rows of three per chapter: chapter 2 with mode 1 reads entry 7. A mode
    // numbered 3 would land on the next chapter's first colour.
    const size_t colorIndex = 3 * chapter + mode;
    const bool haveColor = colorIndex < topBgColors.size();
    if (!haveColor) ReportMissing("top colour", chapterIndex, static_cast<int>(modeGame));
    const engine::Color color = haveColor ? topBgColors[colorIndex] : defaultTopBgColor;

    shownBackground_.clear();
    if (backgroundImg) {
        const std::string name = BackgroundName(modeGame, level);
        engine::SpritePtr sprite = engine::SpriteLibrary::Find(name);
        if (sprite) {
            shownBackground_ = name;
        } else if (chapter < fallbackBackgrounds.size() && (sprite = engine::SpriteLibrary::Find(fallbackBackgrounds[chapter]))) {
            shownBackground_ = fallbackBackgrounds[chapter];
            engine::Log::Info("Background " + name + " is not shipped; showing " + shownBackground_);
        } else {
            // Nothing to show: the library's placeholder makes the missing picture plain to see.
            sprite = engine::SpriteLibrary::Load(name);
        }
        backgroundImg->SetSprite(sprite);
        const engine::Vector2 size = sprite ? sprite->size() : engine::Vector2{};
        if (size.x > 0 && size.y > 0 && backgroundCover.x > 0 && backgroundCover.y > 0) {
            // The larger ratio covers both sides: a 5 x 8 picture on a 10 x 20 area gives 2 and
            // 2.5, so it is scaled by 2.5 to 12.5 x 20 and overlaps at the sides.
            const float scale = std::max(backgroundCover.x / size.x, backgroundCover.y / size.y);
            backgroundImg->transform().SetLocalScale({scale, scale, 1});
        }
    }

    for (engine::Image* top : topBgs) {
        if (top) top->SetColor(color);
    }
    // Equal ends make the fade a plain colour until UpdateFadeColor changes the second one.
    fadeBG[0] = color;
    fadeBG[1] = color;
    winBGColor = color;
    DressCharacter(chapterIndex);
}

void ThemeManager::ReportMissing(const std::string& what, int chapter, int mode) {
    // The insert fails for a pair already reported, which ends the call before it logs again.
    if (!reported_.insert({what, 3 * chapter + mode}).second) return;
    engine::Log::Warning("Theme: no " + what + " for chapter " + std::to_string(chapter) + ", mode " +
                         std::to_string(mode) + "; the default shows");
}

void ThemeManager::DressCharacter(int chapter) {
    if (!charCtr) return;
    const auto it = characterSkins.find(CharacterName(chapter));
    if (it == characterSkins.end()) {
        ReportMissing("character " + CharacterName(chapter), chapter, 0);
        // Clear the skin explicitly, or the character would keep the one from an earlier chapter.
        charCtr->SetSkin("");
        return;
    }
    if (!charCtr->SetSkin(it->second)) {
        engine::Log::Warning("Theme: the main character has no skin '" + it->second + "'; its own look shows");
        charCtr->SetSkin("");
    }
}

void ThemeManager::SetupTopBGForWinScene() {
    if (winBG) winBG->SetActive(true);
}

void ThemeManager::UpdateFadeColor(int indexBG) {
    // An index outside fadeColors leaves the theme's colour in place.
    if (indexBG >= 0 && static_cast<size_t>(indexBG) < fadeColors.size()) fadeBG[1] = fadeColors[static_cast<size_t>(indexBG)];
}

}  // namespace hexpop
