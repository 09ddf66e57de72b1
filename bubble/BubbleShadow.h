#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

// The shadow a falling bubble casts on the floor: it grows and darkens as the bubble nears.
class BubbleShadow : public engine::Cloneable<BubbleShadow> {
public:
    engine::Transform* thisT = nullptr;
    engine::SpriteRenderer* render = nullptr;

    static constexpr float kStartScale = 0.65f;
    static constexpr float kAlpha = 0.35f;
    static constexpr float kDuration = 0.5f;

    void Awake() override;
    void StartEffect();
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace hexpop
