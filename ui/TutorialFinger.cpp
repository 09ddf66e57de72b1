#include "ui/TutorialFinger.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace hexpop {

namespace {
constexpr float kTwoPi = 6.28318531f;
}

bool TutorialFinger::Showing() const { return gameObject().activeSelf(); }

void TutorialFinger::Restart(engine::Routine routine) {
    if (motion_ != 0) StopCoroutine(motion_);
    motion_ = 0;
    gameObject().SetActive(true);
    motion_ = StartCoroutine(std::move(routine));
}

void TutorialFinger::PressAt(engine::Vector3 point, const std::string& anim, float angle) {
    tip_ = point;
    angle_ = angle;
    transform().SetLocalRotation(angle);
    gameObject().SetActive(true);
    Place(point, 0);
    if (anim == "press") {
        Restart(Press());
    } else if (motion_ != 0) {
        StopCoroutine(motion_);
        motion_ = 0;
    }
}

void TutorialFinger::Drag(engine::Vector3 from, engine::Vector3 to) {
    tip_ = from;
    angle_ = 0.0f;
    transform().SetLocalRotation(0.0f);
    gameObject().SetActive(true);
    Place(from, 0);
    Restart(Slide(from, to));
}

void TutorialFinger::Hide() {
    if (motion_ != 0) StopCoroutine(motion_);
    motion_ = 0;
    gameObject().SetActive(false);
}

void TutorialFinger::Place(engine::Vector3 world, float lift) {
    engine::Camera* cam = camera ? camera : engine::Camera::main();
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!cam || !canvas) return;
    const engine::Vector2 screen = cam->WorldToScreenPoint(world).xy();
    const engine::Vector2 at = canvas->ScreenToWorld(screen);
    // Interface units of the canvas: the picture's own scale turns them into its world.
    const float unit = transform().parent() ? transform().parent()->lossyScale().y : 1.0f;
    // Lifted away from the point along the finger, whichever way it is turned.
    const float radians = angle_ * 0.0174532925f;
    const engine::Vector2 away{std::sin(radians), -std::cos(radians)};
    transform().SetPosition({at.x + away.x * lift * unit, at.y + away.y * lift * unit, transform().position().z});
}

engine::Routine TutorialFinger::Press() {
    // The tip comes down onto the point, rests, and lifts away again: a tap, repeated.
    float t = 0;
    while (true) {
        const float phase = std::fmod(t, pressPeriod) / pressPeriod;
        const float lift = pressDistance * 0.5f * (1.0f + std::cos(phase * kTwoPi));
        Place(tip_, lift);
        const float squash = 1.0f - 0.08f * (1.0f - lift / pressDistance);
        transform().SetLocalScale({squash, squash, 1});
        co_await engine::WaitFrame();
        t += engine::Time::unscaledDeltaTime();
    }
}

engine::Routine TutorialFinger::Slide(engine::Vector3 from, engine::Vector3 to) {
    transform().SetLocalScale({1, 1, 1});
    // Linear there and back, as a finger would drag the aim across and start again.
    float t = 0;
    while (true) {
        const float leg = std::fmod(t, 2 * dragDuration) / dragDuration;
        const float k = leg <= 1 ? leg : 2 - leg;
        tip_ = engine::Vector3::Lerp(from, to, k);
        Place(tip_, 0);
        co_await engine::WaitFrame();
        t += engine::Time::unscaledDeltaTime();
    }
}

}  // namespace hexpop
