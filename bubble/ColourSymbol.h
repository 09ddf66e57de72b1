#pragma once
#include "engine/core/Component.h"
#include <optional>

#include "engine/render/Sprite.h"
#include "foundation/GameEnums.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

class Bubble;

// Draws the colour-blind mark over a bubble picture (a board bubble, the shot, the next
// shot, an aiming dot) while the setting is on. It follows the picture it sits on: the
// colour comes from the picture's sprite name, so every kind drawn in a colour gets the
// mark of that colour, and the mark takes the picture's alpha, order and mask. A board
// bubble drawn by an animated figure instead (a buddy in its colour ring) gets a smaller
// mark in the corner, from its own colour, so the figure stays visible.
class ColourSymbol : public engine::Cloneable<ColourSymbol> {
public:
    engine::SpriteRenderer* host = nullptr;    // the bubble picture
    engine::SpriteRenderer* symbol = nullptr;  // the mark, on a child of the picture
    const Bubble* bubble = nullptr;            // set on board bubbles only

    // Adds the mark to the object that holds `host`.
    static ColourSymbol* AttachTo(engine::SpriteRenderer& host, const Bubble* bubble = nullptr);

    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Whether the mark is drawn now (tests).
    bool Showing() const;

private:
    // The colour to mark and whether it goes in the corner; nullopt for no mark.
    std::optional<BubbleColor> ColourToMark(bool& inCorner) const;
    void Place(bool inCorner);

    const engine::Sprite* shownFor_ = nullptr;
    std::optional<BubbleColor> shownColour_;
    bool shown_ = false;
    bool inCorner_ = false;
};

}  // namespace hexpop
