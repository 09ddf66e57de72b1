#pragma once
#include "engine/core/Component.h"

namespace engine {
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

// The picture of a bell cat: the cat in its air bubble, swaying as it waits. Collected,
// the air bubble goes and the cat jumps for joy on its way to the goal.
class BubbleBellCat : public engine::Cloneable<BubbleBellCat> {
public:
    static constexpr int kWithoutAirID = 136;  // the level-only ID of a cat with no air bubble

    engine::Transform* cat = nullptr;
    engine::SpriteRenderer* catRender = nullptr;
    engine::Object* airBubble = nullptr;

    // `cellID` is the ID the level's cell named, not the record it resolved to.
    void InitBellCat(int cellID);
    void PlayCollectAnimation();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    static engine::Object* CreateTemplate(engine::Scene* scene);

private:
    void StartIdle();
    void StopMotion();
};

}  // namespace hexpop
