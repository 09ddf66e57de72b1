#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/GameEnums.h"

namespace engine {
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

// The picture of a star bubble: its skin by colour, a slow idle (it breathes, now and
// then wiggles or twinkles) and the spin it plays as it sends its bees.
class BubbleStar : public engine::Cloneable<BubbleStar> {
public:
    engine::SpriteRenderer* skin = nullptr;
    engine::Transform* body = nullptr;  // what the idle and the active spin move

    void InitSkinData(BubbleColor colour);
    void PlayActiveAnimation();
    void SetLayer(int order);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static engine::Object* CreateTemplate(engine::Scene* scene);

private:
    engine::Routine Idle(bool firstWait);
    void StopMotion();
    engine::RoutineHandle idle_ = 0;
};

}  // namespace hexpop
