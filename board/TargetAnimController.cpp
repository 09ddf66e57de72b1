/*
 * Plays the queen's clips on one animation track. In HelpGhostBuddied levels Start shows her and
 * begins a coroutine of idle clips; the rescue and drop methods stop that coroutine, start their
 * first clip and queue the rest behind it. Stopping comes first because the coroutine would
 * otherwise replace their clips at its next step.
 */
#include "board/TargetAnimController.h"

#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/GameManager.h"

namespace hexpop {

void TargetAnimController::Awake() { Instance = this; }

void TargetAnimController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Forgets the handle so that a later StopQueenIdle does not act on a stale one.
void TargetAnimController::OnDisable() { queenPlayIdleAnim = 0; }

void TargetAnimController::RemapReferences(const engine::CloneMap& map) { queenAnim = map.Map(queenAnim); }

void TargetAnimController::Start() {
    const bool queenLevel = GameManager::eMode == ModeGame::HelpGhostBuddied;
    if (queenAnim) queenAnim->gameObject().SetActive(queenLevel);
    if (queenLevel) PlayQueenIdleAnim();
}

// Returns the clip's length so the idle cycle can wait for it. The name is recorded even without a
// skeleton, when the length is 0.
float TargetAnimController::PlayQueen(const char* name, bool loop) {
    currentQueenAnimName = name;
    if (!queenAnim) return 0.0f;
    queenAnim->SetAnimation(0, name, loop);
    return queenAnim->Duration(name);
}

// Adds behind what the track already holds, and leaves currentQueenAnimName at the clip that began
// the sequence.
void TargetAnimController::QueueQueen(const char* name, bool loop) {
    if (queenAnim) queenAnim->AddAnimation(0, name, loop, 0);
}

void TargetAnimController::StopQueenIdle() {
    if (queenPlayIdleAnim != 0) StopCoroutine(queenPlayIdleAnim);
    queenPlayIdleAnim = 0;
}

void TargetAnimController::PlayQueenIdleAnim() {
    StopQueenIdle();
    queenPlayIdleAnim = StartCoroutine(QueenIdle());
}

engine::Routine TargetAnimController::QueenIdle() {
    for (;;) {
        // With a one-second "Before1" she loops it for 3 seconds, then plays "Before2" twice or
        // "Before3" once.
        co_await engine::WaitSeconds(3.0f * PlayQueen("Before1", true));
        if (engine::Random::Range(0, 2) == 0) {
            co_await engine::WaitSeconds(2.0f * PlayQueen("Before2", true));
        } else {
            co_await engine::WaitSeconds(PlayQueen("Before3", false));
        }
        // An empty animation set would spin here without ever waiting.
        if (!queenAnim || queenAnim->Duration("Before1") <= 0.0f) co_await engine::WaitFrame();
    }
}

void TargetAnimController::PlayQueenRescureAnim() {
    StopQueenIdle();
    PlayQueen("Open1", false);
    // Loops until another clip is set, since nothing here restarts the idle cycle.
    QueueQueen("Open2", true);
}

void TargetAnimController::PlayQueenDropAnim() {
    StopQueenIdle();
    if (queenAnim) {
        if (engine::Transform* queen = queenAnim->FindBone("queen")) {
            const engine::Vector3 p = queen->localPosition();
            // Only the depth changes; x and y stay as the bone has them.
            queen->SetLocalPosition({p.x, p.y, kDropDepth});
        }
    }
    // Must precede the queued clips, because setting a clip replaces what is on the track. The
    // last one, "After3", loops.
    PlayQueen("Drop", false);
    QueueQueen("After1", false);
    QueueQueen("After2", false);
    QueueQueen("After3", true);
    if (ObjectInstanceManager* registry = ObjectInstanceManager::Get(); registry && registry->gameController) {
        registry->gameController->PlaySound(TypeAudio::Eff_QueenJump);
    }
}

}  // namespace hexpop
