#pragma once
#include "engine/core/Component.h"

namespace engine {
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

// The crossbow on an arrow bubble (its child object). The crossbow itself turns with the
// arrow's kind; its bow idles with a small bob and kicks back when it shoots.
class BubbleArrow : public engine::Cloneable<BubbleArrow> {
public:
    engine::SpriteRenderer* render = nullptr;
    engine::Transform* bow = nullptr;

    void InitBubbleArrow();
    void PlayShootAnimation();

    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static engine::Object* CreateTemplate(engine::Scene* scene);

private:
    void StopMotion();
};

}  // namespace hexpop
