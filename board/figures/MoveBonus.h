#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

// The burst of small bubbles that flies to the launcher when moves are granted: the
// effect swells with its glow, the bubbles pop out one after another, then fly to the
// target, fading, while the glow shrinks away.
class MoveBonus : public engine::Component {
public:
    std::vector<engine::Transform*> bubbles;
    std::vector<engine::SpriteRenderer*> bubbleImgs;
    engine::Transform* glow = nullptr;
    float delayAnimTime = 0.05f;
    float scaleTime = 0.25f;
    float moveTime = 0.45f;
    std::vector<engine::Vector3> bubblePos;  // home local positions, recorded once
    bool isInited = false;

    void Init();
    void StartEffect(engine::Transform* target);

    // Seconds from the start until the last bubble has arrived.
    float Duration() const;

private:
    engine::Routine Play(engine::Transform* target);
    engine::RoutineHandle running_ = 0;
};

}  // namespace hexpop
