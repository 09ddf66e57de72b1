/*
 * Plays a level by running a small state machine once per frame and feeding a scripted finger.
 * When the launcher is ready, it taps a usable booster, or else copies the board, sweeps the aims
 * for the loaded colour and perhaps the waiting one, and picks the best landing. The finger then
 * either swaps or aims and releases, and the later phases wait for the launcher to react before
 * the next plan. Planning works on a snapshot, so scoring leaves the real board as it is.
 */
#include "autoplay/Bot.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "autoplay/AimFinder.h"
#include "autoplay/BoosterTap.h"
#include "autoplay/AimTouch.h"
#include "autoplay/ShotPredictor.h"
#include "board/GameController.h"
#include "board/Item.h"
#include "bubble/Bubble.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "shooter/Bullet.h"
#include "shooter/BulletPreload.h"
#include "shooter/GunController.h"
#include "ui/UIInGameController.h"

namespace autoplay {
namespace {

bool gAttached = false;

// The bot's sampling must not change what the game draws next: same seed, same bubbles,
// whether a person or the bot plays.
class RandomBracket {
public:
    // Saves the generator's state here and puts it back on leaving the scope, so draws in between
    // leave no trace.
    RandomBracket() : saved_(engine::Random::GetState()) {}
    ~RandomBracket() { engine::Random::SetState(saved_); }

private:
    engine::Random::State saved_;
};

constexpr float kSwapMargin = 20.0f;  // a swap must win clearly over the loaded colour

}  // namespace

void Bot::Attach(bool attached) { gAttached = attached; }
bool Bot::IsAttached() { return gAttached; }

// False while no in-game UI exists, so a level that is still loading does not count as over.
bool Bot::LevelOver() { return hexpop::UIInGameController::Instance && hexpop::UIInGameController::Instance->Ended(); }

void Bot::Start() { FindScene(); }

// Runs each frame, but the search ends at once when all four parts are known. The plain pointers
// are copied only after success, so code behind this check can use them without null tests.
bool Bot::FindScene() {
    if (!parts_.Find()) return false;
    board_ = parts_.board;
    gun_ = parts_.gun;
    bullet_ = parts_.bullet;
    preload_ = parts_.preload;
    return true;
}

// The finger must be done as well as the launcher, or a new press would be queued into a gesture
// still running.
bool Bot::Ready() const { return parts_.AwaitsInput() && finger_.Finished() && !finger_.IsPressed(); }

void Bot::Update() {
    // The finger advances before anything can return early, so a gesture under way is still
    // completed.
    finger_.Tick();
    if (!FindScene()) return;
    switch (phase_) {
        case Phase::Idle: {
            if (!Ready()) return;
            // The booster comes first because it changes the loaded bullet, and a plan made before
            // the tap would be for the wrong one.
            if (TapReadyBooster()) return;
            auto plan = PlanShot();
            if (!plan) return;
            // Only the swap flag of this plan is used: the shot is planned afresh once the bubbles
            // have changed places.
            if (plan->swap) {
                // Press and release below the launcher: the two waiting bubbles change places.
                finger_.Press(AimTouch(*gun_).ForSwap()).Wait(1).Release();
                swappedThisTurn_ = true;
                phase_ = Phase::Swapping;
                waitFrames_ = 0;
                return;
            }
            finger_.Press(plan->touch).Wait(2).Release();
            phase_ = Phase::Aiming;
            return;
        }
        case Phase::Aiming:
            if (finger_.Finished()) {
                phase_ = Phase::WaitingShot;
                waitFrames_ = 0;
            }
            return;
        case Phase::WaitingShot:
            // A bullet that has left Stop proves that the shot was taken, and only then may the
            // next turn swap again. After a timeout the swap flag stays set, so planning again
            // cannot swap back and forth.
            if (bullet_->state != hexpop::BulletState::Stop) {
                swappedThisTurn_ = false;
                phase_ = Phase::Idle;
            } else if (++waitFrames_ > 20) {
                phase_ = Phase::Idle;  // the launcher did not take it; plan again
            }
            return;
        case Phase::Swapping:
            // The counter is last in the condition, so it advances only on frames where the
            // finger, the switch and the bullet are all at rest. The third such frame returns to
            // Idle.
            if (finger_.Finished() && !gun_->switchingBubble && bullet_->state == hexpop::BulletState::Stop &&
                ++waitFrames_ > 2) {
                phase_ = Phase::Idle;
            }
            return;
    }
}

bool Bot::TapReadyBooster() {
    // A charged booster is always worth using: tap the helper, then aim the booster
    // like the bubble it replaces.
    if (!BoosterTap::Usable() || hexpop::IsBoosterBullet(bullet_->type)) return false;
    std::optional<engine::Vector2> tap = BoosterTap::Point(*gun_);
    if (!tap) return false;
    finger_.Press(*tap).Wait(1).Release();
    phase_ = Phase::Swapping;  // wait for the finger and the throw, then plan the shot
    waitFrames_ = 0;
    return true;
}

BoardSnapshot Bot::Snapshot() const {
    BoardSnapshot snap(board_->row, board_->col);
    auto isIn = [](const std::vector<hexpop::Bubble*>& list, const hexpop::Bubble* b) {
        return std::find(list.begin(), list.end(), b) != list.end();
    };
    for (int r = 0; r < board_->row; ++r) {
        for (int c = 0; c < board_->col; ++c) {
            const hexpop::Bubble* b = board_->At(r, c);
            if (!b) continue;
            // A bubble holds itself up when it is in one of these three board lists, whatever its
            // type says.
            bool anchor = isIn(board_->BubblesOf(hexpop::KindList::Sky), b) ||
                          isIn(board_->BubblesOf(hexpop::KindList::Hang7), b) ||
                          isIn(board_->BubblesOf(hexpop::KindList::Gold), b);
            snap.Set(r, c, b->type, b->bData.color, anchor);
            // Set does not cover these two fields, so they are filled in after it.
            snap.At(r, c).twoColor = b->twoColor;
            snap.At(r, c).switchedOff = hexpop::Item::IsSwitchOff(b->staticItem);
        }
    }
    return snap;
}

AimScorer::Context Bot::Context() const {
    AimScorer::Context ctx;
    ctx.mode = hexpop::GameManager::eMode;
    ctx.dangerRow = hexpop::GameDefine::MAX_BOTTOM_VIEW_ROW;
    int freed = 0;
    // Buddies still on the board are the targets left.
    for (int r = 0; r < board_->row; ++r) {
        for (int c = 0; c < board_->col; ++c) {
            const hexpop::Bubble* b = board_->At(r, c);
            if (b && ShotPredictor::IsTarget(b->type)) ++freed;
        }
    }
    ctx.targetsLeft = freed;
    return ctx;
}

// Sweeps the aims for one colour, scores each landing cell once, then looks for the widest run of
// neighbouring aims with the top score. Without a valid aim the result keeps its score of -1e9,
// which PlanShot reads as no shot.
Bot::Plan Bot::BestFor(const BoardSnapshot& board, hexpop::BubbleColor color, const AimScorer::Context& context,
                       float jitter) {
    const AimFinder finder(*board_, *gun_, *bullet_);
    const std::vector<AimFinder::Aim> aims = finder.Sweep(samples, jitter);
    // One prediction per landing cell: many directions reach the same one.
    std::map<std::pair<int, int>, float> cellScores;
    std::vector<float> scores(aims.size(), -1e9f);
    for (size_t i = 0; i < aims.size(); ++i) {
        const AimFinder::Aim& aim = aims[i];
        if (!aim.valid) continue;
        if (!aim.lands) {
            scores[i] = AimScorer::ScoreNoLanding();
            continue;
        }
        auto key = std::make_pair(aim.cell.R, aim.cell.C);
        auto it = cellScores.find(key);
        if (it == cellScores.end()) {
            ShotOutcome outcome = ShotPredictor::Predict(board, aim.cell, color);
            it = cellScores.emplace(key, AimScorer::Score(board, aim.cell, outcome, context)).first;
        }
        scores[i] = it->second;
    }
    // The middle of the widest run of aims with the best outcome: a margin either side
    // keeps the shot safe from rounding.
    Plan best;
    best.score = -1e9f;
    size_t bestStart = 0, bestLen = 0;
    for (size_t i = 0; i < aims.size();) {
        if (!aims[i].valid) {
            ++i;
            continue;
        }
        size_t j = i;
        // A run is a stretch of valid aims that all reach the same cell, or all burst without
        // landing. The first comparison is of an aim with itself, so a run has at least one aim
        // and the outer loop moves on.
        while (j < aims.size() && aims[j].valid && aims[j].lands == aims[i].lands &&
               (!aims[i].lands || aims[j].cell == aims[i].cell)) {
            ++j;
        }
        const size_t len = j - i;
        // A higher score wins, and width breaks ties. With cells A A B B B and equal scores, B
        // starts at index 2 with length 3, and 2 + 3 / 2 picks index 3, its middle.
        if (scores[i] > best.score || (scores[i] == best.score && len > bestLen)) {
            best.score = scores[i];
            bestStart = i;
            bestLen = len;
        }
        i = j;
    }
    if (bestLen == 0) return best;
    const AimFinder::Aim& chosen = aims[bestStart + bestLen / 2];
    best.touch = chosen.touch;
    best.direction = chosen.direction;
    best.lands = chosen.lands;
    best.cell = chosen.cell;
    return best;
}

std::optional<Bot::Plan> Bot::PlanShot() {
    if (!FindScene()) return std::nullopt;
    float jitter = 0.5f;
    {
        RandomBracket keep;
        // The state is restored right after this draw, so planning again gives the same jitter
        // until the game itself draws.
        jitter = engine::Random::Range(0.0f, 1.0f);
    }
    const BoardSnapshot board = Snapshot();
    const AimScorer::Context context = Context();
    Plan shot = BestFor(board, bullet_->bulletData.color, context, jitter);
    if (shot.score <= -1e8f) return std::nullopt;  // no aim the launcher accepts
    // One swap per turn at most, and only with a normal bubble loaded, so a booster is never
    // swapped away.
    const bool canSwap = !swappedThisTurn_ && hexpop::GameDefine::NUMBER_SHOTS > 1 &&
                         bullet_->type == hexpop::BulletType::Normal && preload_->IsVisible();
    if (canSwap) {
        // Uses the same board, context and jitter as the first plan, so only the colour makes a
        // difference.
        Plan other = BestFor(board, preload_->bulletData.color, context, jitter);
        // With 50 for the loaded colour, the other needs more than 70; exactly 70 keeps the loaded
        // one.
        if (other.score > shot.score + kSwapMargin) {
            other.swap = true;
            return other;
        }
    }
    return shot;
}

}  // namespace autoplay
