#pragma once
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

// The small motion an effect object plays while it is shown: a bee's wings flutter, a
// group border spins, an explosion pops and fades, a saucer bobs; a special waiting on
// the board breathes or rocks.
class EffectMotion : public engine::Cloneable<EffectMotion> {
public:
    enum class Kind { Flutter, Spin, Pop, Bob, Breathe, Rock };

    Kind kind = Kind::Flutter;
    engine::Transform* part = nullptr;        // what moves
    engine::SpriteRenderer* render = nullptr;  // what fades (Pop)
    float period = 0.1f;
    float amount = 0.06f;  // Breathe: growth of the scale; Rock: degrees each way

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace hexpop
