/*
 * Plays the flying target's clips and chains them with routines: each clip's length, returned by
 * Play, becomes the wait before the next. The idle loop yields to the take-off, landing and end
 * clips, which stop it first. Nothing here sets state; the routines only read it after their
 * waits, so the caller must have set Flying or Idle by the time a clip ends, or the follow-up does
 * not start.
 */
#include "board/FlyingTarget.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"

namespace hexpop {

// Without a skeleton the name is still recorded and the length is 0, so the chained routines wait
// for no clip time.
float FlyingTarget::Play(const char* name, bool loop) {
    currentAnim_ = name;
    if (!skeletonAnimation) return 0.0f;
    skeletonAnimation->SetAnimation(0, name, loop);
    return skeletonAnimation->Duration(name);
}

void FlyingTarget::Start() { PlayIdleAnim(); }

void FlyingTarget::OnDisable() { playIdleAnim = 0; }

void FlyingTarget::RemapReferences(const engine::CloneMap& map) {
    skeletonAnimation = map.Map(skeletonAnimation);
    render = map.Map(render);
    graphicTr = map.Map(graphicTr);
}

// Stopping first keeps a second call from leaving two loops that fight over the same track.
void FlyingTarget::PlayIdleAnim() {
    StopIdleAnim();
    playIdleAnim = StartCoroutine(IdleLoop());
}

void FlyingTarget::StopIdleAnim() {
    if (playIdleAnim != 0) StopCoroutine(playIdleAnim);
    playIdleAnim = 0;
}

engine::Routine FlyingTarget::IdleLoop() {
    while (state == TargetState::Idle) {
        Play("Idle1", true);
        co_await engine::WaitSeconds(static_cast<float>(engine::Random::Range(5, 10)));
        // The target may have taken off during the wait; a fidget now would replace its flight
        // clip.
        if (state != TargetState::Idle) break;
        const char* fidget = engine::Random::Range(0, 2) == 0 ? "Idle2" : "Idle3";
        // The fidget loops for twice its length, so a 1.5 s clip plays two times in 3 s.
        co_await engine::WaitSeconds(2.0f * Play(fidget, true));
    }
    playIdleAnim = 0;
}

float FlyingTarget::PlayFlyStartAnim() {
    StopIdleAnim();
    const float d = Play("Fly_start", false);
    StartCoroutine(ThenLoopFly(d));
    return d;
}

engine::Routine FlyingTarget::ThenLoopFly(float delay) {
    co_await engine::WaitSeconds(delay);
    if (state == TargetState::Flying) PlayIdleFlyAnim();
}

void FlyingTarget::PlayIdleFlyAnim() { Play("Fly", true); }

float FlyingTarget::PlayFlyStopAnim() {
    StopIdleAnim();
    const float d = Play("Fly_stop", false);
    StartCoroutine(ThenIdle(d));
    return d;
}

engine::Routine FlyingTarget::ThenIdle(float delay) {
    co_await engine::WaitSeconds(delay);
    if (state == TargetState::Idle) PlayIdleAnim();
}

// The result is a constant 2 seconds, whatever the two clips last.
float FlyingTarget::PlayAnimEndGame() {
    StopIdleAnim();
    if (skeletonAnimation) skeletonAnimation->SetSortingLayerName(GameDefine::SL_EFFECT);
    StartCoroutine(EndGameSecondPart(Play("End_game1_1", false)));
    return 2.0f;
}

engine::Routine FlyingTarget::EndGameSecondPart(float delay) {
    co_await engine::WaitSeconds(delay);
    Play("End_game1_2", false);
    if (playSound) playSound(TypeAudio::Eff_OpenQueenCage);
}

void FlyingTarget::FadeTo(float alpha) {
    if (!skeletonAnimation) return;
    // Ends a running fade, so that a quick Hide and Show do not leave two tweens pulling at the
    // same opacity.
    if (fade_) fade_->Kill();
    fade_ = engine::Tweens::Fade(*skeletonAnimation, alpha, kFadeTime, *this);
}

void FlyingTarget::Hide() {
    if (isHiding) return;
    isHiding = true;
    FadeTo(kHiddenAlpha);
}

void FlyingTarget::Show() {
    if (!isHiding) return;
    isHiding = false;
    FadeTo(1.0f);
}

}  // namespace hexpop
