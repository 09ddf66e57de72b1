#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}

namespace hexpop {

// The curved line across the board in mode HelpGhostBuddied: it idles with occasional
// fidgets once the flying target has made its first flight, and reacts when a falling
// bubble touches it.
class CurveLineController : public engine::Cloneable<CurveLineController> {
public:
    enum class State { Idle = 0, Active = 1, None = 2 };

    engine::SkeletonAnimation* skeletonAnim = nullptr;
    std::vector<std::string> idleAnimStr;  // [0] the idle loop, [1..3] the fidgets
    std::string activeAnimStr;
    State state = State::None;
    std::string currentAnimName;
    engine::RoutineHandle playIdleAnim = 0;

    void PlayIdleAnimationOnStart();
    void PlayIdleAnimation();
    void StopIdleAnimation();
    void PlayActiveAnimation();

    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine IdleLoop(bool startWithFidget);
    engine::Routine ActiveThenIdle(float duration);
    // Plays a named animation on track 0; returns its duration (0 when unknown).
    float Play(const std::string& name, bool loop);
    void StartIdleLoop(bool startWithFidget);
};

}  // namespace hexpop
