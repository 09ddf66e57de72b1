/*
 * Finds the helper character through the booster bar and tells whether and where it can be tapped.
 * The bar and its helper are looked up again on each call, so no pointer is kept between scenes,
 * and a missing link reads as no booster.
 */
#include "autoplay/BoosterTap.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "shooter/BoosterCharacterController.h"
#include "shooter/GunController.h"
#include "shooter/SubCharacterController.h"
#include "ui/BoosterAdsController.h"

namespace autoplay {

namespace {

const hexpop::BoosterCharacterController* Helper() {
    const auto* bar = hexpop::BoosterAdsController::Instance;
    return bar && bar->subCharCtr ? bar->subCharCtr->currentCharCtr : nullptr;
}

}  // namespace

bool BoosterTap::Usable() {
    const auto* bar = hexpop::BoosterAdsController::Instance;
    return bar && bar->CanUseBooster();
}

bool BoosterTap::Charging() {
    const auto* bar = hexpop::BoosterAdsController::Instance;
    return bar && bar->BoosterReady() && !bar->CanUseBooster();
}

// The trigger area's world position goes through the launcher's camera, because the finger works
// in screen pixels.
std::optional<engine::Vector2> BoosterTap::Point(const hexpop::GunController& gun) {
    const hexpop::BoosterCharacterController* helper = Helper();
    if (!helper || !helper->triggerArea || !gun.cam) return std::nullopt;
    return gun.cam->WorldToScreenPoint(helper->triggerArea->position()).xy();
}

}  // namespace autoplay
