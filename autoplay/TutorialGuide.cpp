/*
 * Gets through the tutorial by queueing touches on a scripted finger. A call to Guide queues at
 * most one press, wait and release, and the popup's button comes before the action being taught.
 * Guide returns false just when the help flag is off; otherwise it returns true, even if no touch
 * was queued.
 */
#include "autoplay/TutorialGuide.h"

#include <optional>

#include "autoplay/AimTouch.h"
#include "autoplay/BoosterTap.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameManager.h"
#include "shooter/GunController.h"
#include "ui/TutorialManager.h"
#include "ui/UIPopupTutorial.h"

namespace autoplay {

namespace {

// The screen point at the middle of an interface element.
std::optional<engine::Vector2> ScreenCentre(const engine::Component& element) {
    const auto* rect = element.gameObject().GetComponent<engine::RectTransform>();
    const auto* canvas = element.gameObject().GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas) return std::nullopt;
    engine::Vector2 corners[4];
    rect->GetWorldCorners(corners);
    // Half the sum of two opposite corners is the middle: (0, 0) and (4, 2) give (2, 1).
    return canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
}

}  // namespace

hexpop::TaughtAction TutorialGuide::Waiting() {
    const hexpop::TutorialManager* tutorials = hexpop::TutorialManager::instance;
    return tutorials ? tutorials->WaitingAction() : hexpop::TaughtAction::None;
}

bool TutorialGuide::Guide(engine::ScriptedInput& finger, const hexpop::GunController& gun, bool doTaughtAction) {
    if (!hexpop::GameManager::HELP_GAME) return false;
    // A touch still playing or held down has to finish first, or a second press would be queued
    // behind it.
    if (!finger.Finished() || finger.IsPressed()) return true;
    const hexpop::TutorialManager* tutorials = hexpop::TutorialManager::instance;
    const hexpop::UIPopupTutorial* popup = tutorials ? tutorials->popupTutorial : nullptr;
    // The popup's button, once it has grown in and takes presses.
    if (popup && popup->IsOpenAndSteady() && popup->playBtn && popup->playBtnScale &&
        popup->playBtnScale->localScale().x >= 0.999f && popup->popupContent &&
        popup->popupContent->localScale().x >= 0.999f) {
        // If the button's centre cannot be found, nothing is pressed and the taught action is
        // still held back; a later call tries again.
        if (std::optional<engine::Vector2> at = ScreenCentre(*popup->playBtn)) finger.Press(*at).Wait(1).Release();
        return true;
    }
    if (!doTaughtAction || tutorials->onHighlightAnim) return true;
    switch (Waiting()) {
        case hexpop::TaughtAction::Swap: finger.Press(AimTouch(gun).ForSwap()).Wait(1).Release(); break;
        case hexpop::TaughtAction::Booster:
            if (!BoosterTap::Usable()) break;  // the helper is still showing the ball
            // Without a point for the booster no touch is queued, and the result is still true.
            if (std::optional<engine::Vector2> at = BoosterTap::Point(gun)) finger.Press(*at).Wait(1).Release();
            break;
        case hexpop::TaughtAction::Tap: finger.Press(AimTouch(gun).ForSwap()).Wait(1).Release(); break;
        case hexpop::TaughtAction::None: break;
    }
    return true;
}

}  // namespace autoplay
