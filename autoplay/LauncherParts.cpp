/*
 * Collects the launcher's parts from the scene registry and decides whether the launcher can take
 * input now. Find has to succeed before the pointers are used, and callers can repeat it each
 * frame until the scene is complete.
 */
#include "autoplay/LauncherParts.h"

#include "board/ObjectInstanceManager.h"
#include "engine/core/Time.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "shooter/Bullet.h"
#include "shooter/BulletPreload.h"
#include "shooter/GunController.h"

namespace autoplay {
namespace {
// A little past the launcher's own gap, so a press never lands on the frame it opens.
constexpr double kGateMargin = 0.05;
}  // namespace

bool LauncherParts::Find() {
    // Once complete, the pointers are kept and not looked up again, so they are valid only as long
    // as the scene they came from.
    if (board && gun && bullet && preload) return true;
    auto* registry = hexpop::ObjectInstanceManager::instance;
    if (!registry) return false;
    board = registry->gameController;
    gun = registry->gunController;
    // Falls back to the launcher's own bullet when the registry has none yet.
    bullet = registry->bullet ? registry->bullet : (gun ? gun->bullet : nullptr);
    preload = gun ? gun->bulletPreload : nullptr;
    return board && gun && bullet && preload;
}

bool LauncherParts::AwaitsInput() const {
    using hexpop::BulletState;
    // The null tests come first because the later conditions read through these pointers.
    return gun && bullet && preload && hexpop::GameState::state == hexpop::State::Ingame &&
           hexpop::GameState::stateIngame == hexpop::StateIngame::Free && !hexpop::GameManager::HELP_GAME &&
           bullet->state == BulletState::Stop && preload->state == BulletState::Stop && !preload->isMoving &&
           !gun->switchingBubble && !gun->isSwitchingBooster &&
           engine::Time::time() - gun->lastShootTime >= hexpop::GunController::kShotGate + kGateMargin;
}

}  // namespace autoplay
