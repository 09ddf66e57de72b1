/*
 * Plays a helper character's clips and moves one booster ball from the character to the launcher.
 * TakeBooster stores the ball hidden and starts the show clip; ShowBallSequence reveals it partway
 * through and then settles into the carrying idle; ThrowBallToGun starts ThrowSequence, whose last
 * step, LandBall, gives the ball up and loads the booster. The idle, win and fail overrides of the
 * owl and the squirrel run the base version, which keeps the shared state, before they pick a
 * clip. Coroutines test state, inUse or Won() again after a wait, because a win or a fail can
 * arrive in between.
 */
#include "shooter/BoosterCharacterController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"

namespace hexpop {

namespace {
// Clip returns a reference, so its fallback for an empty list needs storage that outlives the
// call.
const std::string kNoClip;
}  // namespace

// ---- the shared behaviour -------------------------------------------------------------------

void BoosterCharacterController::LateUpdate() {
    // The carried ball rides on the character's hop.
    if (!inUse || !boosterTrans || !boosterViewPos) return;
    engine::Vector3 at = boosterViewPos->position();
    // The root bone's offset from the skeleton's origin is added to the resting point: a root 0.3
    // above the origin lifts the ball 0.3 above boosterViewPos. The depth stays that of
    // boosterViewPos.
    if (skeletonAnimation) {
        const engine::Vector3 root = skeletonAnimation->GetBoneWorldPosition("root");
        const engine::Vector3 base = skeletonAnimation->transform().position();
        at = {at.x + root.x - base.x, at.y + root.y - base.y, at.z};
    }
    boosterTrans->transform().SetPosition(at);
}

void BoosterCharacterController::OnDisable() { StopAllCoroutines(); }

float BoosterCharacterController::Duration(const std::string& name) const {
    return skeletonAnimation ? skeletonAnimation->Duration(name) : 0.0f;
}

// Returns the clip's length so that a coroutine can wait it out. Without a skeleton that is 0,
// which IdleCycle replaces with a 1 s wait.
float BoosterCharacterController::Play(const std::string& name, bool loop) {
    if (skeletonAnimation && !name.empty()) skeletonAnimation->SetAnimation(0, name, loop);
    return Duration(name);
}

// An index past the end gives the last name, so a character with a shorter list still has a clip
// to play: with two names, index 3 gives names[1].
const std::string& BoosterCharacterController::Clip(const std::vector<std::string>& names, std::size_t i) const {
    if (i < names.size()) return names[i];
    return names.empty() ? kNoClip : names.back();
}

void BoosterCharacterController::Sound(TypeAudio cue) const {
    if (playSound) playSound(cue);
}

void BoosterCharacterController::ShowBall(bool show) {
    if (boosterTrans) boosterTrans->SetActive(show);
}

// Stops the coroutine held in idleRoutine and no other. ShowBallSequence and ThrowSequence are
// started without keeping their handles, so they run on and test Won() themselves.
void BoosterCharacterController::StopRoutines() {
    StopCoroutine(idleRoutine);
    idleRoutine = 0;
}

void BoosterCharacterController::Show() {
    // Until this is set, the win and fail methods return at once.
    shown = true;
    gameObject().SetActive(true);
    PlayIdleNoBoosterAnimation();
}

void BoosterCharacterController::TakeBooster(engine::Object* ball, BulletType type) {
    boosterTrans = ball;
    boosterType = type;
    if (ball && boosterViewPos) ball->transform().SetPosition(boosterViewPos->position());
    ShowBall(false);
    // Set before the clip starts, because ShowBallSequence reveals the ball only while inUse holds
    // and clears playingAnim at its end.
    inUse = true;
    playingAnim = true;
    PlayActiveBoosterAnimaton();
}

void BoosterCharacterController::PlayIdleBoosterAnimation() { state = CharacterState::Idle; }
void BoosterCharacterController::PlayIdleNoBoosterAnimation() { state = CharacterState::Idle; }
void BoosterCharacterController::PlayActiveBoosterAnimaton() {}

// The state changes in here, so an override that wants to ignore a repeated win has to compare it
// before calling this.
void BoosterCharacterController::PlayWinAnimation() {
    if (!shown) return;
    StopRoutines();
    ShowBall(false);
    if (hideBoosterBar) hideBoosterBar();
    state = CharacterState::Win;
}

void BoosterCharacterController::PlayFailAnimation() {
    if (!shown) return;
    StopRoutines();
    ShowBall(false);
    state = CharacterState::Fail;
}

void BoosterCharacterController::SetIdleAnimation() {
    StopRoutines();
    if (!inUse) {
        PlayIdleNoBoosterAnimation();
        return;
    }
    PlayIdleBoosterAnimation();
    // A win or a fail has hidden the ball, so it must be shown again here. With no callback wired,
    // the answer counts as yes.
    if (!keepsBallAfterExtraMoves || keepsBallAfterExtraMoves()) ReActiveBooster();
}

void BoosterCharacterController::ReActiveBooster() { ShowBall(true); }

// The names come by value because the coroutine outlives the caller's arguments. A 1.5 s clip with
// aTimes 4 loops for 6 s; a clip of length 0 gets 1 s, so the loop gives up control on every pass.
engine::Routine BoosterCharacterController::IdleCycle(std::string a, float aTimes, std::string b, std::string c,
                                                      float bTimes) {
    while (state == CharacterState::Idle) {
        const float aLength = Play(a, true);
        co_await engine::WaitSeconds(aLength > 0.0f ? aLength * aTimes : 1.0f);
        // A win or a fail may have come during the wait, and a fidget started now would replace
        // its clip.
        if (state != CharacterState::Idle) break;
        const std::string& fidget = dice_.Range(0, 2) == 0 ? b : c;
        const float bLength = Play(fidget, true);
        co_await engine::WaitSeconds(bLength > 0.0f ? bLength * bTimes : 1.0f);
    }
}

// With a 1.2 s clip and showAfter 0.35 the ball appears at 0.35 s and the idle starts 0.85 s
// later. A clip shorter than showAfter goes to the idle directly after the reveal.
engine::Routine BoosterCharacterController::ShowBallSequence(float showAfter) {
    const float length = Duration(Clip(activeBoosterStr, 0));
    co_await engine::WaitSeconds(showAfter);
    if (inUse && !Won()) {
        ShowBall(true);
        if (boosterTrans) {
            // The ball pops into view.
            boosterTrans->transform().SetLocalScale({0.2f, 0.2f, 1});
            engine::Tweens::Scale(boosterTrans->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack);
        }
    }
    if (length > showAfter) co_await engine::WaitSeconds(length - showAfter);
    if (!Won()) {
        StopRoutines();
        PlayIdleBoosterAnimation();
    }
    playingAnim = false;
}

void BoosterCharacterController::ThrowBallToGun() {
    StopRoutines();
    Play(Clip(activeAnimStr, 0), false);
    // Locks the launcher until LandBall passes false.
    if (setSwitchingBooster) setSwitchingBooster(true);
    StartCoroutine(ThrowSequence());
}

engine::Routine BoosterCharacterController::ThrowSequence() {
    co_await engine::WaitSeconds(kThrowDelay);
    // Cleared before the jump starts: LateUpdate writes the ball's position while inUse is set and
    // would work against the tween.
    inUse = false;
    ShowBall(true);
    if (boosterTrans && loadedBubblePosition) {
        // Over everything while it flies; back to its own drawing order when it lands.
        if (auto* sprite = boosterTrans->GetComponent<engine::SpriteRenderer>()) {
            ballLayer_ = sprite->sortingLayerName();
            ballOrder_ = sprite->sortingOrder();
            sprite->SetSortingOrder(ballOrder_ + 20);
        }
        engine::Tweens::Jump(boosterTrans->transform(), loadedBubblePosition(), kJumpHeight, 1, kBallFlight);
    }
    // The flight's 0.5 s is waited in two parts, so the idle resumes 0.75 s after the throw began
    // and the ball lands at 0.85 s.
    co_await engine::WaitSeconds(0.4f);
    if (!Won()) PlayIdleNoBoosterAnimation();
    co_await engine::WaitSeconds(kBallFlight - 0.4f);
    LandBall();
}

void BoosterCharacterController::LandBall() {
    if (boosterTrans) {
        if (auto* sprite = boosterTrans->GetComponent<engine::SpriteRenderer>()) {
            // The pool lends this ball again, as the launcher's booster: it must draw over the launcher.
            if (!ballLayer_.empty()) sprite->SetSortingLayerName(ballLayer_);
            sprite->SetSortingOrder(ballOrder_);
        }
        engine::Object* ball = boosterTrans;
        // Cleared before the pool gets the ball, so this character can no longer move or hide an
        // object that may be lent out again.
        boosterTrans = nullptr;
        if (returnToPool) returnToPool(ball);
    }
    // Loaded before the lock is lifted, so no aim or swap can slip in between. Both calls run even
    // when no ball was carried.
    if (loadBooster) loadBooster(boosterType);
    if (setSwitchingBooster) setSwitchingBooster(false);
}

// ---- the owl ----------------------------------------------------------------------------------

void OwlController::PlayIdleNoBoosterAnimation() {
    BoosterCharacterController::PlayIdleNoBoosterAnimation();
    StopRoutines();
    idleRoutine = StartCoroutine(IdleCycle(Clip(idleAnimStr, 0), 4, Clip(idleAnimStr, 1), Clip(idleAnimStr, 2), 2));
}

// Leaves idleRoutine alone, so callers stop it first, as SetIdleAnimation and ShowBallSequence do.
// A running IdleCycle would still see the Idle state and replace this clip.
void OwlController::PlayIdleBoosterAnimation() {
    BoosterCharacterController::PlayIdleBoosterAnimation();
    Play(Clip(idleAnimStr, 3), true);
}

void OwlController::PlayActiveBoosterAnimaton() {
    StopRoutines();
    Play(Clip(activeBoosterStr, 0), false);
    Sound(TypeAudio::Eff_BoosterAppear);
    StartCoroutine(ShowBallSequence(0.35f));
}

void OwlController::PlayWinAnimation() {
    // A repeated call would roll the dice again and restart the clip.
    if (!shown || state == CharacterState::Win) return;
    BoosterCharacterController::PlayWinAnimation();
    if (dice_.Range(0, 2) == 0) {
        Play(Clip(winAnimStr, 0), true);
    } else {
        Play(Clip(winAnimStr, 1), false);
        if (skeletonAnimation) skeletonAnimation->AddAnimation(0, Clip(winAnimStr, 2), true, 0);
    }
}

void OwlController::PlayFailAnimation() {
    if (!shown || state == CharacterState::Fail) return;
    BoosterCharacterController::PlayFailAnimation();
    Play(Clip(failAnimStr, static_cast<std::size_t>(dice_.Range(0, 2))), true);
}

// ---- the squirrel -------------------------------------------------------------------------------

void SquirrelController::PlayIdleNoBoosterAnimation() {
    BoosterCharacterController::PlayIdleNoBoosterAnimation();
    StopRoutines();
    Play(Clip(idleAnimStr, 2), true);
}

void SquirrelController::PlayIdleBoosterAnimation() {
    BoosterCharacterController::PlayIdleBoosterAnimation();
    StopRoutines();
    // The same fidget is passed twice, so the roll inside IdleCycle makes no difference here.
    idleRoutine = StartCoroutine(IdleCycle(Clip(idleAnimStr, 0), 4, Clip(idleAnimStr, 1), Clip(idleAnimStr, 1), 2));
}

void SquirrelController::PlayActiveBoosterAnimaton() {
    StopRoutines();
    Play(Clip(activeBoosterStr, 0), false);
    Sound(TypeAudio::Eff_BoosterAppear);
    StartCoroutine(ShowBallSequence(0.5f));
}

void SquirrelController::PlayWinAnimation() {
    if (!shown || state == CharacterState::Win) return;
    BoosterCharacterController::PlayWinAnimation();
    Play(Clip(winAnimStr, static_cast<std::size_t>(dice_.Range(0, 2))), true);
}

void SquirrelController::PlayFailAnimation() {
    if (!shown || state == CharacterState::Fail) return;
    BoosterCharacterController::PlayFailAnimation();
    if (dice_.Range(0, 2) == 0) {
        Play(Clip(failAnimStr, 0), true);
    } else {
        // Play runs first, starting the clip and giving its length as the wait. Keeping the handle
        // in idleRoutine lets StopRoutines cancel the follow-up.
        idleRoutine = StartCoroutine(FailThenLoop(Play(Clip(failAnimStr, 1), false)));
    }
}

engine::Routine SquirrelController::FailThenLoop(float after) {
    co_await engine::WaitSeconds(after);
    // The character may have gone back to idle during the wait.
    if (state == CharacterState::Fail) Play(Clip(failAnimStr, 2), true);
}

}  // namespace hexpop
