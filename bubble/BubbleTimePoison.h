#pragma once
#include "engine/core/Component.h"

namespace engine {
class Object;
class Scene;
class TextRenderer;
}  // namespace engine

namespace hexpop {

class Bubble;

// The time poison's own part: its lives (direct hits it can take), whether it was hit in
// this turn (which spares its countdown), and the counter drawn on it.
class BubbleTimePoison : public engine::Cloneable<BubbleTimePoison> {
public:
    static constexpr int LIFE_COUNT = 3;

    engine::TextRenderer* timeText = nullptr;
    Bubble* bubbleParent = nullptr;
    bool alreadyGetHit = false;
    int currentLife = LIFE_COUNT;

    // The part of `bubble`: on its animated object when it has one, else kept on the
    // bubble itself so the rules hold without the picture.
    static BubbleTimePoison& Of(Bubble& bubble);
    // The part when the bubble has one already; null otherwise.
    static const BubbleTimePoison* Find(const Bubble& bubble);

    void Reset();
    // A shot beside it: one life per turn at most. True when that was its last life.
    bool GetDirectHit(int hit);
    // A burst beside it spares its countdown this turn and costs no life. True when it counted.
    bool GetIndirectHit();
    void UpdateText();
    void HideText();
    // Leaves the board: it flies off to the nearer side and goes back to the pool.
    void PlayFlyOut();

    void RemapReferences(const engine::CloneMap& map) override;

    static engine::Object* CreateTemplate(engine::Scene* scene);
};

}  // namespace hexpop
