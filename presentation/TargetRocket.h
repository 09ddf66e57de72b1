#pragma once
#include "engine/core/Component.h"

namespace engine {
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

// The marker on a rocket's target: a small ring that grows in and turns, inside a large
// ring that closes in turning the other way.
class TargetRocket : public engine::Cloneable<TargetRocket> {
public:
    engine::SpriteRenderer* effectTarget = nullptr;
    engine::SpriteRenderer* effectTargetBig = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static engine::Object* CreateTemplate(engine::Scene* scene);
};

}  // namespace hexpop
