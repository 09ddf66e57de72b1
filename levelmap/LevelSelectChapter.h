#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class SpriteRenderer;
}

namespace hexpop {

class LevelSelectButtonSpawner;

// One chapter's artwork on the map: pieces stacked upwards from its origin (piece 0 is
// centred on it, its lower half blending over the chapter below).
class LevelSelectChapter : public engine::Cloneable<LevelSelectChapter> {
public:
    int chapterTemplateIndex = 0;
    int chapterID = 0;
    std::vector<engine::SpriteRenderer*> spriteRenderers;
    LevelSelectButtonSpawner* buttonSpawner = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;
    // Half of piece 0 plus the other pieces: how far above its origin the chapter reaches.
    float VisibleHeight() const;
    // Draws the chapter above the ones below it, in the tint of its cycle of five chapters.
    void SetChapter(int id, engine::Color tint);

    // Out of view and more than one chapter from the current one: back to the pool.
    void Update() override;
};

}  // namespace hexpop
