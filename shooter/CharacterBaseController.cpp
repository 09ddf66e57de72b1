/*
 * Drives the character's clips through a small state machine whose waits are coroutines. IdleLoop
 * runs only while state is Idle, and one-off clips hand over to it through ThenIdle once their
 * length has passed. Win, lose and warning therefore stop the running coroutines before they set
 * their own state, or a pending ThenIdle would pull the character back to idle.
 */
#include "shooter/CharacterBaseController.h"

#include "engine/anim/SkeletonAnimation.h"

namespace hexpop {

namespace {
// Pick returns a reference, so its fallback has to outlive the call.
const std::string kNoClip;
}  // namespace

void CharacterBaseController::OnEnable() {
    // On first becoming active, before any Start: the board may end its opening pan (and
    // ask for the entrance) in its own Start.
    if (!started_) StartUp();
}

void CharacterBaseController::OnDisable() { StopAllCoroutines(); }

void CharacterBaseController::StartUp() {
    // Set once and not cleared here, so enabling the object again does not throw the state back to
    // IdleStart.
    started_ = true;
    state = CharacterState::IdleStart;
}

float CharacterBaseController::Duration(const std::string& name) const {
    return skeletonAnimation ? skeletonAnimation->Duration(name) : 0.0f;
}

float CharacterBaseController::Play(const std::string& name, bool loop) {
    // The name is remembered even when there is no skeleton to play it; the length returned is
    // then 0.
    currentAnimName = name;
    if (skeletonAnimation && !name.empty()) skeletonAnimation->SetAnimation(0, name, loop);
    return Duration(name);
}

const std::string& CharacterBaseController::Pick(const std::vector<std::string>& names, std::size_t first,
                                                  std::size_t second) {
    // Range excludes its upper bound, so this is an even choice between 0 and 1. An index beyond
    // the list falls back to the first clip.
    const std::size_t i = dice_.Range(0, 2) == 0 ? first : second;
    if (i < names.size()) return names[i];
    return names.empty() ? kNoClip : names.front();
}

void CharacterBaseController::Sound(TypeAudio cue) const {
    if (playSound) playSound(cue);
}

void CharacterBaseController::PlayIdleAnimation() {
    // Ends the earlier loop first, otherwise two loops would both set clips on the same track.
    StopIdleAnimation();
    state = CharacterState::Idle;
    playIdleAnim = StartCoroutine(IdleLoop());
}

void CharacterBaseController::StopIdleAnimation() {
    StopCoroutine(playIdleAnim);
    playIdleAnim = 0;
}

engine::Routine CharacterBaseController::IdleLoop() {
    if (idleAnims.empty()) co_return;
    while (state == CharacterState::Idle) {
        Play(idleAnims[0], true);
        // Waits 3, 4 or 5 seconds, since 6 is excluded.
        co_await engine::WaitSeconds(static_cast<float>(dice_.Range(3, 6)));
        if (state != CharacterState::Idle) break;
        const float fidget = Play(Pick(idleAnims, 1, 2), false);
        // A missing fidget clip has length 0; the 1 second fallback keeps the loop from rushing
        // on.
        co_await engine::WaitSeconds(fidget > 0.0f ? fidget : 1.0f);
    }
}

engine::Routine CharacterBaseController::ThenIdle(float after) {
    co_await engine::WaitSeconds(after);
    PlayIdleAnimation();
}

void CharacterBaseController::PlayWinAnimation() {
    if (state == CharacterState::Win) return;
    StopAllCoroutines();
    state = CharacterState::Win;
}

void CharacterBaseController::PlayLoseAnimation() {
    if (state == CharacterState::Fail) return;
    StopAllCoroutines();
    state = CharacterState::Fail;
}

// The base has no entrance, so the state stays as it is until something else changes it.
void CharacterBaseController::StartIdleMidAnimation() {}

void CharacterBaseController::PlayWarningAnim() {
    if (warningAnim.empty() || state == CharacterState::Win || state == CharacterState::Fail) return;
    StopIdleAnimation();
    StopAllCoroutines();
    state = CharacterState::Warning;
    // Play runs while the argument is evaluated, so the clip starts now and ThenIdle only waits
    // out its length.
    StartCoroutine(ThenIdle(Play(warningAnim, false)));
}

// ---- the white cat ------------------------------------------------------------------------

void WhiteCatController::StartIdleMidAnimation() {
    if (state != CharacterState::IdleStart) return;  // the entrance runs once
    Sound(TypeAudio::Eff_Start_Cat_1);
    StartCoroutine(ThenIdle(Play(startAnim, false)));
}

void WhiteCatController::PlayWinAnimation() {
    // The test is repeated here because the base's early return would not stop this method from
    // picking and starting another clip.
    if (state == CharacterState::Win) return;
    CharacterBaseController::PlayWinAnimation();
    Play(Pick(winAnims, 0, 1), true);
}

void WhiteCatController::PlayLoseAnimation() {
    if (state == CharacterState::Fail) return;
    CharacterBaseController::PlayLoseAnimation();
    Play(Pick(loseAnims, 0, 1), true);
}

}  // namespace hexpop
