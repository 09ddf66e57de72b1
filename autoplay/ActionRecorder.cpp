/*
 * Turns launcher state into replay actions by watching for changes. Each frame it compares three
 * flags with their values from the frame before, and a flag that has just become true adds one
 * action to ReplaySession. The recording ends when the level does.
 */
#include "autoplay/ActionRecorder.h"

#include "autoplay/AimTouch.h"
#include "autoplay/ReplaySession.h"
#include "engine/core/Time.h"
#include "shooter/Bullet.h"
#include "shooter/GunController.h"
#include "ui/UIInGameController.h"

namespace autoplay {

void ActionRecorder::Start() {
    startFrame_ = engine::Time::frameCount();
    parts_.Find();
}

void ActionRecorder::LateUpdate() {
    if (!ReplaySession::IsRecording() || !parts_.Find()) return;
    // Frames count from Start, not from launch: started at frame 100, a shot at frame 130 is
    // stored as 30.
    const int frame = engine::Time::frameCount() - startFrame_;
    const bool flying = parts_.bullet->state == hexpop::BulletState::Move;
    const bool swapping = parts_.gun->switchingBubble;
    if (flying && !wasFlying_) {
        ReplaySession::AddAction(
            {ReplayAction::Type::Shot, AimTouch::Degrees(parts_.gun->lastShotDirection), frame});
    }
    if (swapping && !wasSwapping_) {
        ReplayAction swap;
        swap.type = ReplayAction::Type::Swap;
        swap.frame = frame;
        ReplaySession::AddAction(swap);
    }
    // The helper's throw starts on the frame the booster trigger was tapped.
    const bool throwing = parts_.gun->isSwitchingBooster;
    if (throwing && !wasThrowing_) {
        ReplayAction booster;
        booster.type = ReplayAction::Type::Booster;
        booster.frame = frame;
        ReplaySession::AddAction(booster);
    }
    // Updated only after the comparisons, so a bubble in flight for many frames is recorded once.
    wasFlying_ = flying;
    wasSwapping_ = swapping;
    wasThrowing_ = throwing;
    // Comes last, so an action from the level's final frame is still included.
    if (hexpop::UIInGameController::Instance && hexpop::UIInGameController::Instance->Ended()) ReplaySession::EndRecording();
}

}  // namespace autoplay
