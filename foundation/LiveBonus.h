#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class AlphaTarget;
class Object;
class Transform;
}  // namespace engine

namespace hexpop {

// The effect that flies gifted hearts into the lives counter of the map screen: the
// effect swells, then the hearts fly one after another to the counter, shrinking and
// fading, while the glow shrinks away and the effect settles back.
class LiveBonus : public engine::Cloneable<LiveBonus> {
public:
    std::vector<engine::Object*> liveObjs;    // the hearts
    std::vector<engine::Object*> liveImages;  // what shows each heart (its fading parts)
    engine::Object* glow = nullptr;
    float delayAnimTime = 0.1f;
    float scaleTime = 0.35f;
    float moveTime = 0.5f;

    void Awake() override;
    // A copy made from a template flies its own hearts, not the template's.
    void RemapReferences(const engine::CloneMap& map) override;

    // Plays the effect for `liveCount` hearts (at most one per heart object) flying to
    // `target`; returns how long it runs, in seconds.
    float StartEffect(engine::Transform* target, int liveCount);
    float EffectDuration(int hearts) const;

private:
    struct Pose {
        engine::Vector3 localPosition;
        engine::Vector3 localScale;
    };

    void Restore();
    void Fly(engine::Transform& target, int hearts);
    // Every fading part of heart k.
    std::vector<engine::AlphaTarget*> HeartImages(int k) const;

    std::vector<Pose> heartPoses;
    engine::Vector3 glowScale{1, 1, 1};
    bool posesTaken = false;
};

}  // namespace hexpop
