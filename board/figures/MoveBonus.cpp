/*
 * Plays the granted-moves burst as one coroutine whose waits line up with delayed tweens.
 * StartEffect records the home positions on first use, wakes the object and replaces a running
 * play. Play resets what the last run moved, lets the bubbles pop out, sends them to the target
 * and switches the object off.
 */
#include "board/figures/MoveBonus.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace hexpop {

namespace {
constexpr float kFlyAfter = 1.25f;
}  // namespace

// The positions are taken once, before a flight moves the bubbles; the bubble list must be filled
// by then and keep its size.
void MoveBonus::Init() {
    if (isInited) return;
    isInited = true;
    bubblePos.clear();
    // A null bubble still gets an entry, so both lists share one index.
    for (engine::Transform* b : bubbles) bubblePos.push_back(b ? b->localPosition() : engine::Vector3{});
}

float MoveBonus::Duration() const {
    // Empty is tested first because size() - 1 would wrap round. Five bubbles at the default times
    // give 1.25 + 0.2 + 0.45 = 1.9 s.
    const float last = bubbles.empty() ? 0.0f : static_cast<float>(bubbles.size() - 1) * delayAnimTime;
    return kFlyAfter + last + moveTime;
}

void MoveBonus::StartEffect(engine::Transform* target) {
    Init();
    gameObject().SetActive(true);
    StopCoroutine(running_);
    running_ = StartCoroutine(Play(target));
}

engine::Routine MoveBonus::Play(engine::Transform* target) {
    engine::Transform& self = transform();
    // Tweens left from an interrupted play would fight the reset below.
    engine::TweenManager::Kill(&self);
    self.SetLocalScale({0, 0, 1});
    if (glow) glow->SetLocalScale({0.35f, 0.35f, 1});
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        if (!bubbles[i]) continue;
        engine::TweenManager::Kill(bubbles[i]);
        bubbles[i]->SetLocalPosition(bubblePos[i]);
        bubbles[i]->SetLocalScale({0, 0, 1});
        if (i < bubbleImgs.size() && bubbleImgs[i]) bubbleImgs[i]->SetAlpha(1);
    }
    engine::Tweens::Scale(self, 1.5f, scaleTime);

    co_await engine::WaitSeconds(delayAnimTime);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        if (!bubbles[i]) continue;
        engine::Tweens::Scale(*bubbles[i], 1.0f, scaleTime)
            ->SetDelay(static_cast<float>(i) * delayAnimTime)
            ->SetEase(engine::Ease::OutBack);
    }

    // The first wait is taken off, so the flight begins at kFlyAfter from the start.
    co_await engine::WaitSeconds(kFlyAfter - delayAnimTime);
    const engine::Vector3 to = target ? target->position() : self.position();
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        if (!bubbles[i]) continue;
        const float after = static_cast<float>(i) * delayAnimTime;
        engine::Tweens::Move(*bubbles[i], to, moveTime)->SetDelay(after);
        if (i < bubbleImgs.size() && bubbleImgs[i]) engine::Tweens::Fade(*bubbleImgs[i], 0, moveTime)->SetDelay(after);
    }
    if (glow) engine::Tweens::Scale(*glow, 0.0f, moveTime);
    engine::Tweens::Scale(self, 1.0f, moveTime);
    co_await engine::WaitSeconds(Duration() - kFlyAfter);
    gameObject().SetActive(false);
}

}  // namespace hexpop
