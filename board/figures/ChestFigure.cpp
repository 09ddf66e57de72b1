/*
 * Runs the chest's animations, from idling to flying away, outside calls deciding when each
 * begins. Start hides the whole object in other modes. PlayChestOpenAnim starts a coroutine that
 * lands the chest, opens it, shows the effects and ends in the opened idle. The animation,
 * effects, sound and cloud line are optional, and a missing one is skipped.
 */
#include "board/figures/ChestFigure.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameManager.h"

namespace hexpop {

void ChestFigure::Start() {
    const bool shown = GameManager::eMode == ModeGame::ClearAllBubbles;
    if (chestOpenEffect) chestOpenEffect->SetActive(false);
    if (coinOpenEffect) coinOpenEffect->SetActive(false);
    if (!shown) {
        gameObject().SetActive(false);
        return;
    }
    PlayChestIdleAnim();
}

void ChestFigure::OnDisable() { StopAllCoroutines(); }

void ChestFigure::PlayChestIdleAnim() {
    if (chestAnim) chestAnim->SetAnimation(0, "Idle_before", true);
}

// A repeated call stops the running sequence and begins again; on an inactive chest it does
// nothing.
void ChestFigure::PlayChestOpenAnim() {
    if (!gameObject().activeInHierarchy()) return;
    StopAllCoroutines();
    StartCoroutine(OpenSequence());
}

engine::Routine ChestFigure::OpenSequence() {
    engine::Transform& t = transform();
    const engine::Vector3 at = t.localPosition();
    t.SetLocalPosition({at.x, at.y, 0});
    if (chestAnim) chestAnim->SetAnimation(0, "Landing", false);
    // Without an animation the duration is 0, and the sequence still goes on to its sound and
    // effects.
    const float landing = chestAnim ? chestAnim->Duration("Landing") : 0.0f;
    engine::Tweens::Scale(t, 0.6f, landing);
    engine::Tweens::LocalMoveY(t, at.y - 6.0f, 0.5f);
    co_await engine::WaitSeconds(landing);
    if (chestAnim) chestAnim->SetAnimation(0, "Open", false);
    if (playSound) playSound(TypeAudio::Eff_OpenChest);
    const float open = chestAnim ? chestAnim->Duration("Open") : 0.0f;
    co_await engine::WaitSeconds(0.5f);
    if (chestOpenEffect) chestOpenEffect->SetActive(true);
    if (coinOpenEffect) coinOpenEffect->SetActive(true);
    // The effects wait 0.5 s into the opening, so only the rest remains: an opening of 1.2 s
    // leaves 0.7 s.
    if (open > 0.5f) co_await engine::WaitSeconds(open - 0.5f);
    PlayChestAfterAnim();
}

void ChestFigure::PlayChestAfterAnim() {
    if (chestAnim) chestAnim->SetAnimation(0, "Idle_after", true);
}

void ChestFigure::PlayChestFlyUpAnim() {
    if (chestAnim) chestAnim->SetAnimation(0, "Fly_up", false);
    if (cloudLine) engine::Tweens::Fade(*cloudLine, 0.0f, 0.5f);
}

}  // namespace hexpop
