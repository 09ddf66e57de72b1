/*
 * Orders and tints a map chapter's sprite pieces, measures how high they reach, and hands the
 * chapter back to its spawner once it is far off and unseen. SetChapter stores the chapterID that
 * Update compares with the spawner's current chapter, so a reused chapter needs that call again.
 */
#include "levelmap/LevelSelectChapter.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "levelmap/LevelSelectButtonSpawner.h"

namespace hexpop {
namespace {

// Chapters draw far behind the buttons; a higher chapter covers the seam of the one below.
constexpr int kChapterOrderBase = -3000;

float PieceHeight(const engine::SpriteRenderer* piece) {
    if (!piece) return 0;
    return piece->size().y * std::fabs(piece->transform().localScale().y);
}

}  // namespace

void LevelSelectChapter::RemapReferences(const engine::CloneMap& map) {
    for (auto*& piece : spriteRenderers) piece = map.Map(piece);
}

float LevelSelectChapter::VisibleHeight() const {
    if (spriteRenderers.empty()) return 0;
    float height = PieceHeight(spriteRenderers[0]) * 0.5f;
    for (size_t i = 1; i < spriteRenderers.size(); ++i) height += PieceHeight(spriteRenderers[i]);
    return height;
}

void LevelSelectChapter::SetChapter(int id, engine::Color tint) {
    chapterID = id;
    for (engine::SpriteRenderer* piece : spriteRenderers) {
        if (!piece) continue;
        piece->SetSortingOrder(kChapterOrderBase + id);
        piece->SetColor(tint);
    }
}

void LevelSelectChapter::Update() {
    // Neighbours stay even when unseen: with chapter 5 current, 4 to 6 are kept and 7 may go.
    if (!buttonSpawner || std::abs(chapterID - buttonSpawner->currentChapterID) <= 1) return;
    for (const engine::SpriteRenderer* piece : spriteRenderers) {
        if (piece && piece->isVisible()) return;
    }
    buttonSpawner->RecycleChapter(this);
}

}  // namespace hexpop
