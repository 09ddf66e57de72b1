/*
 * Plays a list of actions by queuing finger gestures and watching the launcher to see whether they
 * worked. Once per frame Update notes what the launcher has begun to do, steps the phase, and
 * ticks the finger. An action goes from Waiting to Acting while the finger moves, then to Checking
 * until its effect is seen. An action refused at its recorded frame gets one more try when the
 * launcher takes input, and is then skipped. Start has to run first, because frames are counted
 * from the value it stores.
 */
#include "autoplay/ReplayPlayer.h"

#include <cmath>
#include <sstream>

#include "autoplay/AimTouch.h"
#include "autoplay/BoosterTap.h"
#include "autoplay/ReplaySession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "foundation/GameDefine.h"
#include "foundation/PlayerData.h"
#include "shooter/Bullet.h"
#include "shooter/GunController.h"
#include "ui/UIInGameController.h"

namespace autoplay {
namespace {

// Frames after a release in which the launcher must have taken the action.
constexpr int kCheckFrames = 3;
// Frames the launcher must wait for input, with nothing left to play, before the level
// counts as unfinished: a turn's last effects settle first.
constexpr int kQuietFrames = 10;

bool LevelOver() { return hexpop::UIInGameController::Instance && hexpop::UIInGameController::Instance->Ended(); }

bool IsShot(const ReplayAction& action) { return action.type == ReplayAction::Type::Shot; }

}  // namespace

void ReplayPlayer::Start() {
    startFrame_ = engine::Time::frameCount();
    parts_.Find();
}

int ReplayPlayer::LevelFrame() const { return engine::Time::frameCount() - startFrame_; }

// The number comes from next_, so this must be called before Next() moves on, or the log would
// name the following action.
std::string ReplayPlayer::Describe(const ReplayAction& action) const {
    std::ostringstream text;
    text << "action " << next_ + 1 << " (";
    if (IsShot(action)) {
        text << "shot at " << action.aim << " degrees";
    } else if (action.type == ReplayAction::Type::Booster) {
        text << "booster";
    } else {
        text << "swap";
    }
    if (action.frame) text << ", frame " << *action.frame;
    text << ")";
    return text.str();
}

void ReplayPlayer::Update() {
    if (!parts_.Find()) {
        // The phases stand still while the launcher's parts are missing, but a gesture already
        // queued goes on.
        finger_.Tick();
        return;
    }
    const bool flying = parts_.bullet->state == hexpop::BulletState::Move;
    const bool swapping = parts_.gun->switchingBubble;
    const bool throwing = parts_.gun->isSwitchingBooster;
    // Only the change from idle to busy counts, so a ball still flying from an earlier shot is not
    // taken for the new one. The flags stay set until Begin clears them, so an effect that starts
    // while the finger is still acting is not lost by the time of the check.
    sawFlight_ = sawFlight_ || (flying && !wasFlying_);
    sawSwap_ = sawSwap_ || (swapping && !wasSwapping_);
    sawThrow_ = sawThrow_ || (throwing && !wasThrowing_);
    wasFlying_ = flying;
    wasSwapping_ = swapping;
    wasThrowing_ = throwing;

    // Tested before the phases so that no new gesture starts in a finished level. next_ moves on
    // only when an action is seen or skipped, so one still being acted or checked is counted as
    // not played.
    if (phase_ != Phase::Done && LevelOver()) {
        if (next_ < actions.size()) {
            engine::Log::Info("Replay: the level ended with " + std::to_string(actions.size() - next_) +
                              " actions not played");
        }
        phase_ = Phase::Done;
    }
    switch (phase_) {
        case Phase::Waiting:
            if (next_ >= actions.size()) {
                CheckRanOut();
            } else {
                TryStart(actions[next_]);
            }
            break;
        case Phase::Acting:
            if (finger_.Finished()) {
                phase_ = Phase::Checking;
                checkFrames_ = 0;
            }
            break;
        case Phase::Checking:
            // The effect is tested before the frame count. With kCheckFrames at 3, three checks
            // may fail and the fourth failure refuses the action.
            if (ActionSeen(actions[next_])) {
                ++taken_;
                Next();
                // The next action may already be due on this frame.
                if (next_ < actions.size()) TryStart(actions[next_]);
            } else if (++checkFrames_ > kCheckFrames) {
                Refused(actions[next_], "was not taken by the launcher");
            }
            break;
        case Phase::Done: break;
    }
    // Ticked after the phases, so a gesture queued by Begin gets its first tick in this same
    // update.
    finger_.Tick();
}

bool ReplayPlayer::TryStart(const ReplayAction& action) {
    // The limit is measured from straight up and is itself outside the range: with a limit of 80,
    // an aim of 169 is accepted and 170 is refused.
    if (IsShot(action) && std::abs(action.aim - 90.0) >= parts_.gun->maxAnlge) {
        const float lo = 90.0f - parts_.gun->maxAnlge;
        const float hi = 90.0f + parts_.gun->maxAnlge;
        std::ostringstream why;
        why << "aims outside the launcher's range of " << lo << " to " << hi << " degrees";
        retrying_ = true;  // no later frame can help
        Refused(action, why.str());
        return false;
    }
    // Press, the drag, release: the release reaches the launcher two frames after the press is queued.
    const int lead = (IsShot(action) ? dragFrames : 0) + 2;
    // A timed action starts early enough to let go on its frame. With frame 100 and a drag of 18
    // the lead is 20, so the press is queued at level frame 80; a swap has a lead of 2 and starts
    // at 98. Whether the launcher is waiting for input is not asked here: the Checking phase finds
    // out if the action had no effect.
    if (action.frame && !retrying_) {
        if (LevelFrame() < *action.frame - lead) return false;
        Begin(action, *action.frame);
        return true;
    }
    if (!parts_.AwaitsInput()) return false;
    // A charged booster whose helper is still showing the ball takes the tap a moment later.
    if (action.type == ReplayAction::Type::Booster && BoosterTap::Charging()) return false;
    // Counting the release from the current frame gives Begin the full drag for a shot and no
    // waiting time for a tap.
    Begin(action, LevelFrame() + lead);
    return true;
}

void ReplayPlayer::Begin(const ReplayAction& action, int releaseFrame) {
    const AimTouch touch(*parts_.gun);
    // Takes off the same two frames that TryStart put into the lead. A shot begun late has fewer
    // frames left and drags faster: at level frame 95 for a release at 100, three remain instead
    // of 18.
    const int between = releaseFrame - LevelFrame() - 2;
    if (IsShot(action)) {
        finger_.Press(touch.ForDegrees(90.0)).MoveTo(touch.ForDegrees(action.aim), std::max(1, between)).Release();
    } else if (action.type == ReplayAction::Type::Booster) {
        // With no helper to tap, the press goes to the strip that never aims and the
        // action is refused.
        const engine::Vector2 nowhere{parts_.gun->gunUIPos.x, static_cast<float>(engine::Screen::height()) - 1.0f};
        finger_.Press(BoosterTap::Point(*parts_.gun).value_or(nowhere)).Wait(between).Release();
    } else {
        finger_.Press(touch.ForSwap()).Wait(between).Release();
    }
    // Update has already noted this frame's changes, so clearing the flags here leaves only what
    // the launcher begins from the next frame on.
    sawFlight_ = false;
    sawSwap_ = false;
    sawThrow_ = false;
    phase_ = Phase::Acting;
}

bool ReplayPlayer::ActionSeen(const ReplayAction& action) const {
    switch (action.type) {
        case ReplayAction::Type::Shot: return sawFlight_;
        case ReplayAction::Type::Swap: return sawSwap_;
        case ReplayAction::Type::Booster: return sawThrow_;
    }
    return false;
}

void ReplayPlayer::Refused(const ReplayAction& action, const std::string& why) {
    // next_ is left alone, so the same action comes up again, this time without its frame. A
    // second refusal, or the first of an action without a frame, falls through to the skip below.
    if (action.frame && !retrying_) {
        engine::Log::Warning("Replay: " + Describe(action) + " " + why +
                             " at its frame; it is tried again when the launcher takes input");
        retrying_ = true;
        phase_ = Phase::Waiting;
        return;
    }
    engine::Log::Warning("Replay: " + Describe(action) + " " + why + "; skipped");
    Next();
}

void ReplayPlayer::Next() {
    // Shared by taken and skipped actions; taken_ is raised only by the caller that saw the
    // effect.
    ++next_;
    retrying_ = false;
    phase_ = Phase::Waiting;
}

void ReplayPlayer::CheckRanOut() {
    if (ranOut_) return;
    // With no moves left the level is about to be decided by its own rules, so that wait does not
    // count as unfinished.
    const bool waitsForPlayer = parts_.AwaitsInput() && hexpop::GameDefine::NUMBER_SHOTS > 0;
    // The quiet frames must follow one another: a single busy frame after nine quiet ones starts
    // the count again.
    quietFrames_ = waitsForPlayer ? quietFrames_ + 1 : 0;
    if (quietFrames_ < kQuietFrames) return;
    ranOut_ = true;
    phase_ = Phase::Done;
    ReplaySession::MarkRanOut();
    engine::Log::Warning("Replay: the actions ran out with level " + std::to_string(hexpop::PlayerData::CurrentLevel()) +
                         " unfinished (" + std::to_string(taken_) + " of " + std::to_string(actions.size()) +
                         " actions taken, " + std::to_string(hexpop::GameDefine::NUMBER_SHOTS) + " moves left)");
}

}  // namespace autoplay
