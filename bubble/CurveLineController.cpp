/*
 * Switches a skeleton between an idle loop with fidgets and a one-shot reaction. The state field
 * decides what may start, and playIdleAnim holds the idle coroutine so that a reaction can stop
 * it. A second coroutine waits for the reaction to finish and then goes back to idling.
 */
#include "bubble/CurveLineController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

namespace hexpop {

// The name is recorded even when nothing can play. The result then is 0, so a caller that waits on
// it gets no delay.
float CurveLineController::Play(const std::string& name, bool loop) {
    currentAnimName = name;
    if (!skeletonAnim || name.empty()) return 0.0f;
    skeletonAnim->SetAnimation(0, name, loop);
    return skeletonAnim->Duration(name);
}

void CurveLineController::StartIdleLoop(bool startWithFidget) {
    StopIdleAnimation();
    playIdleAnim = StartCoroutine(IdleLoop(startWithFidget));
}

void CurveLineController::PlayIdleAnimationOnStart() {
    if (state == State::Idle) return;
    state = State::Idle;
    StartIdleLoop(true);
}

void CurveLineController::PlayIdleAnimation() {
    if (state == State::Idle) return;
    state = State::Idle;
    StartIdleLoop(false);
}

void CurveLineController::StopIdleAnimation() {
    if (playIdleAnim != 0) StopCoroutine(playIdleAnim);
    playIdleAnim = 0;
}

engine::Routine CurveLineController::IdleLoop(bool startWithFidget) {
    if (startWithFidget && idleAnimStr.size() > 1) co_await engine::WaitSeconds(Play(idleAnimStr[1], false));
    while (state == State::Idle) {
        if (!idleAnimStr.empty()) Play(idleAnimStr[0], true);
        co_await engine::WaitSeconds(static_cast<float>(engine::Random::Range(3, 6)));
        // The state may have changed during the wait, and a fidget now would replace the newer
        // animation.
        if (state != State::Idle) break;
        int fidgets = static_cast<int>(idleAnimStr.size()) - 1;
        if (fidgets > 0) {
            // With five names there are four fidgets, capped to three, so the pick is 1 to 3. With
            // two names it is 1.
            int pick = 1 + engine::Random::Range(0, fidgets < 3 ? fidgets : 3);
            co_await engine::WaitSeconds(Play(idleAnimStr[static_cast<size_t>(pick)], false));
        }
    }
}

void CurveLineController::PlayActiveAnimation() {
    if (state == State::Active) return;
    // An idle coroutine left running could put its own clip on track 0 over the reaction. A touch
    // during the reaction has already returned above.
    StopIdleAnimation();
    state = State::Active;
    StartCoroutine(ActiveThenIdle(Play(activeAnimStr, false)));
}

engine::Routine CurveLineController::ActiveThenIdle(float duration) {
    co_await engine::WaitSeconds(duration);
    PlayIdleAnimation();
}

void CurveLineController::OnDisable() { playIdleAnim = 0; }

void CurveLineController::RemapReferences(const engine::CloneMap& map) { skeletonAnim = map.Map(skeletonAnim); }

}  // namespace hexpop
