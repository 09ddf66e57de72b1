/*
 * Takes a popup through closed, open and closing with two flags, and scales its content with
 * tweens at each change. OpenWithContent shows the branch before anything grows. CloseWithContent
 * only marks the popup as closing; the end of the shrink, or the call itself when there is no
 * content, leads to FinishClosing, which hides the branch, runs the hooks and tells the controller
 * last.
 */
#include "ui/UIPopupBase.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "presentation/TypeAudio.h"
#include "ui/UIPopupController.h"

namespace hexpop {

namespace {

constexpr float kPopInTime = 0.3f;

// Old tweens on the transform are killed first so they cannot fight the growth. The start scale is
// set at once, so an object with a delay stays flat or invisible until its turn.
void Grow(engine::Transform& t, float duration, float delay, float overshoot, bool heightOnly) {
    engine::TweenManager::Kill(&t);
    const engine::Vector3 full{1, 1, 1};
    if (heightOnly) {
        t.SetLocalScale({1, 0, 1});
        engine::Tweens::ScaleY(t, 1, duration)->SetEase(engine::Ease::OutBack, overshoot)->SetDelay(delay)->SetUpdate(true);
    } else {
        t.SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(t, full, duration)->SetEase(engine::Ease::OutBack, overshoot)->SetDelay(delay)->SetUpdate(true);
    }
}

}  // namespace

bool UIPopupBase::TakePress() {
    if (!shown_ || closing_ || pressTaken_) return false;
    pressTaken_ = true;
    return true;
}

void UIPopupBase::ShowPopup(bool doFadeIn) { OpenWithContent(doFadeIn, {}, PopInStyles::None()); }

void UIPopupBase::HidePopup(bool doFadeOut) { CloseWithContent(doFadeOut); }

void UIPopupBase::OpenWithContent(bool doFadeIn, const std::vector<engine::Transform*>& objects,
                                  const PopInStyle& style) {
    // A popup that is still closing passes this check and is opened again.
    if (shown_ && !closing_) return;
    if (!wired_) {
        wired_ = true;
        WireButtons();
    }
    // Reopened while closing: the growing below takes over from the shrinking.
    shown_ = true;
    // With closing_ cleared, FinishClosing returns early should the interrupted close still reach
    // it.
    closing_ = false;
    pressTaken_ = false;
    gameObject().SetActive(true);
    if (popupCtr) {
        if (doFadeIn) popupCtr->FadeInPanelBG();
        popupCtr->PlaySound(TypeAudio::Eff_UIPopupOpen_2);
    }
    if (popupContent) Grow(*popupContent, timeShowPopup, 0, 1.70158f, false);
    for (int j = 0; j < static_cast<int>(objects.size()); ++j) {
        // An empty entry keeps its index, so the delays of the objects after it do not shift.
        if (!objects[j]) continue;
        // A style without functions, as None() gives, means no delay and the same overshoot as the
        // content.
        const float delay = style.delay ? style.delay(j) : 0;
        const float overshoot = style.overshoot ? style.overshoot(j) : 1.70158f;
        Grow(*objects[j], kPopInTime, delay, overshoot, j == 0 && style.firstGrowsInHeightOnly);
    }
}

void UIPopupBase::CloseWithContent(bool doFadeOut, std::function<void()> then) {
    if (!shown_ || closing_) return;
    closing_ = true;
    StartCoroutine(PlayCloseCueNextFrame());
    if (!popupContent) {
        FinishClosing(doFadeOut, then);
        return;
    }
    engine::TweenManager::Kill(popupContent);
    engine::Tweens::Scale(*popupContent, engine::Vector3{0, 0, 1}, timeHidePopup)
        ->SetEase(engine::Ease::InBack)
        ->SetUpdate(true)
        ->OnComplete([this, doFadeOut, then = std::move(then)] { FinishClosing(doFadeOut, then); });
}

engine::Routine UIPopupBase::PlayCloseCueNextFrame() {
    co_await engine::WaitFrame();
    if (popupCtr) popupCtr->PlaySound(TypeAudio::Eff_UIPopupClose_2);
}

void UIPopupBase::FinishClosing(bool doFadeOut, const std::function<void()>& then) {
    if (!closing_) return;
    // Both flags are cleared before the branch is hidden, so the popup already counts as closed
    // for OnClosed, `then` and the controller.
    closing_ = false;
    shown_ = false;
    gameObject().SetActive(false);
    if (popupCtr && doFadeOut) popupCtr->FadeOutPanelBG();
    OnClosed();
    if (then) then();
    if (popupCtr) popupCtr->PopupClosed(this);
}

void UIPopupBase::OnDisable() {
    // Hidden from outside (scene unload, a test): the popup counts as closed.
    shown_ = false;
    closing_ = false;
}

namespace PopInStyles {

// Object 3, for example, starts after 0.2 + 0.1 * 3 = 0.5 seconds with overshoot 2.
PopInStyle LoseAndRating() {
    return {[](int j) { return 0.2f + 0.1f * j; }, [](int j) { return j == 1 ? 1.5f : 2.0f; }, true};
}

// Objects 0 to 2 start together; object 4 follows after 0.2 + 0.1 * 2 = 0.4 seconds.
PopInStyle Settings() {
    return {[](int j) { return j <= 2 ? 0.2f : 0.2f + 0.1f * (j - 2); },
            [](int j) { return (j == 1 || j == 2) ? 1.5f : 2.0f; }, true};
}

PopInStyle QuitLevel() {
    return {[](int) { return 0.2f; }, [](int) { return 2.0f; }, false};
}

PopInStyle None() { return {}; }

}  // namespace PopInStyles

}  // namespace hexpop
