#pragma once
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

// The streak a flying shot leaves: glowing ghosts at the shot's recent positions,
// fading and shrinking towards the tail. Shown only while the object is active.
class ShotTrail : public engine::Cloneable<ShotTrail> {
public:
    static constexpr int kGhosts = 10;

    engine::Transform* follow = nullptr;  // the shot
    std::vector<engine::SpriteRenderer*> ghosts;

    // One trail of a tint under `shot` (hidden until the shot flies).
    static ShotTrail* Create(engine::Transform& shot, engine::Color tint);

    void OnEnable() override;
    void LateUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::deque<engine::Vector3> history_;
};

}  // namespace hexpop
