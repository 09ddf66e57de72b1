#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Object;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

// The burst of one bubble variant: a flash that swells and fades, and sparks thrown
// outward that slow down and fade. It replays from the start each time it is shown.
class BurstEffect : public engine::Cloneable<BurstEffect> {
public:
    static constexpr int kSparks = 8;

    float duration = 0.5f;
    float sparkDistance = 1.1f;  // board units the sparks travel
    engine::SpriteRenderer* flash = nullptr;
    std::vector<engine::SpriteRenderer*> sparks;

    // A hidden template for the effect resource `name` (e.g. "Effects/Burst/burst_red"),
    // tinted after the colour or material the name ends in.
    static engine::Object* CreateTemplate(const std::string& name, float duration, engine::Scene* templates);
    static engine::Color TintOf(const std::string& name);

    float Elapsed() const { return elapsed_; }

    void OnEnable() override;
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Pose(float k);
    float elapsed_ = 0.0f;
};

}  // namespace hexpop
