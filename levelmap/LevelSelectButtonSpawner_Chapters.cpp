// Chapter maths and the camera limits of the map.
#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Object.h"
#include "foundation/GameDefine.h"
#include "levelmap/LevelSelectButtonSpawner.h"
#include "levelmap/LevelSelectChapter.h"
#include "levelmap/LevelSelectController.h"

namespace hexpop {
namespace {

// The level's place in its cycle of 100: k cycles below it and the rest r.
void SplitCycle(int level, int& k, int& r) {
    // Level 100 keeps k = 0 and r = 100, but level 200 gives k = 2 and r = 0. A full cycle
    // therefore arrives in two forms, and callers must handle both.
    if (level > 100) {
        k = level / 100;
        r = level - 100 * k;
    } else {
        k = 0;
        r = level;
    }
}

}  // namespace

// Gives the number of the chapter that holds the level. Level 200 has r = 0 and returns 10, the
// last chapter of the second cycle, not the first of a third.
int LevelSelectButtonSpawner::CalculateChapterCount(int level) {
    int k = 0, r = 0;
    SplitCycle(level, k, r);
    if (r <= 0) return 5 * k;
    if (r <= CHAPTER_1_LEVELS) return 5 * k + 1;
    if (r <= CHAPTER_1_LEVELS + CHAPTER_2_LEVELS) return 5 * k + 2;
    // Rounds up, so one level past 40 already counts as a new chapter.
    return 5 * k + 2 + (r - 40 + CHAPTER_3_LEVELS - 1) / CHAPTER_3_LEVELS;
}

bool LevelSelectButtonSpawner::IsFirstLevelOfChapter(int level) {
    int k = 0, r = 0;
    SplitCycle(level, k, r);
    // The remainder is 1 right after a full chapter: level 141 has r = 41, and 41 - 40 leaves 1.
    if (r > 40) return (r - 40) % CHAPTER_3_LEVELS == 1;
    return r == 1 || r == 26;
}

// Gives the height of the top edge of a chapter, which is also the base of the next. Chapter 0
// gives 0, the base of chapter 1. Chapter 5 is summed piece by piece, 94.275 + 42 * 3 = 220.275,
// while chapter 7 is one cycle plus 94.275.
float LevelSelectButtonSpawner::CalculateHeight(int chapterID) {
    int q = 0;
    int c = chapterID;
    if (c >= 6) {
        q = c / 5;
        c -= 5 * q;
    }
    float height = kCycleHeight * static_cast<float>(q);
    if (c <= 0) return height;
    if (c == 1) return height + 58.85f;
    if (c == 2) return height + 94.275f;
    return height + 94.275f + 42.0f * static_cast<float>(c - 2);
}

float LevelSelectButtonSpawner::OrthoHalfHeight() const { return mapCamera ? mapCamera->orthographicSize() : 10.0f; }

float LevelSelectButtonSpawner::HalfPieceHeight(int templateIndex) const {
    if (templateIndex < 0 || templateIndex >= static_cast<int>(mapTemplates.size()) || !mapTemplates[templateIndex]) return 0;
    auto* chapter = mapTemplates[static_cast<size_t>(templateIndex)]->GetComponent<LevelSelectChapter>();
    if (!chapter || chapter->spriteRenderers.empty() || !chapter->spriteRenderers[0]) return 0;
    const engine::SpriteRenderer& piece = *chapter->spriteRenderers[0];
    return piece.size().y * std::fabs(piece.transform().localScale().y) * 0.5f;
}

float LevelSelectButtonSpawner::TemplateVisibleHeight(int chapterID) const {
    if (mapTemplates.empty()) {
        // No art at all: the chapter is as tall as its levels need.
        return CalculateHeight(chapterID) - CalculateHeight(chapterID - 1);
    }
    // Templates repeat in order, so with five of them chapter 6 uses index 0 again. chapterID
    // counts from 1; a lower one would give a negative remainder.
    const size_t index = static_cast<size_t>((chapterID - 1) % static_cast<int>(mapTemplates.size()));
    auto* chapter = mapTemplates[index] ? mapTemplates[index]->GetComponent<LevelSelectChapter>() : nullptr;
    return chapter ? chapter->VisibleHeight() : 0;
}

// The camera centre at which the view's upper edge meets the top of the chapter.
float LevelSelectButtonSpawner::CalculateChapterY(int chapterIndex) const {
    return CalculateHeight(chapterIndex - 1) + TemplateVisibleHeight(chapterIndex) - OrthoHalfHeight();
}

void LevelSelectButtonSpawner::CalculateTopBottom() {
    const int lastChapter = CalculateChapterCount(GameDefine::MAX_LEVEL);
    const float o = OrthoHalfHeight();
    float maxY = CalculateChapterY(maxChapterCount);
    if (maxChapterCount < lastChapter) {
        maxY += 3.5f;
        if (chapterClouds) {
            chapterClouds->SetActive(true);
            engine::Vector3 p = chapterClouds->transform().position();
            // The clouds hang on maxY, so they are placed after its extra room is added.
            chapterClouds->transform().SetPosition({p.x, maxY + 6.0f, p.z});
        }
    } else if (chapterClouds) {
        chapterClouds->SetActive(false);
    }
    // Half a view above the lower edge of piece 0, so the view's bottom edge stops where the art
    // begins.
    float minY = mapStartPos.y - HalfPieceHeight(0) + o;
    // A map shorter than the view still has one place to stand.
    maxY = std::max(maxY, minY);
    if (LevelSelectController::Instance) LevelSelectController::Instance->SetLimits(minY, maxY);
}

}  // namespace hexpop
