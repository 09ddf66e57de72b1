// The in-board boosters: the highlight of what a rainbow, a water ball or a lightning
// would clear while it is aimed, and the clearing sequence of each when it is fired.
// Firing clears exactly the highlighted set.
#include <algorithm>
#include <cmath>

#include "board/GameController.h"
#include "board/boosters/BoosterSelection.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "presentation/PoolObj.h"

namespace hexpop {

using engine::Vector2;
using engine::Vector3;
namespace selection = booster_selection;

namespace {

constexpr float kRadToDeg = 57.2957795f;

// Used by the three firing methods when links.launchPoint is not set.
Vector2 DefaultLaunchPoint() { return {5.5f, 0.3f}; }

engine::Object* TakeEffect(PoolItem kind) { return PoolObj::instance ? PoolObj::instance->GetObj(kind) : nullptr; }

// Hands the effect back to the pool with a delay of `after`; a null effect or an absent pool makes
// it a no-op, so callers need no check of their own.
void ReturnEffect(engine::Object* effect, float after) {
    if (effect && PoolObj::instance) PoolObj::instance->SetObj(effect, after);
}

// Resets parent, scale and rotation as well as position, because a pooled object may still carry
// those of its last use. Callers therefore set their own scale and rotation after this call, or
// they would be lost.
void PlaceEffect(engine::Object& effect, Vector2 at, float z = -0.2f) {
    effect.transform().SetParent(nullptr, false);
    effect.transform().SetPosition({at.x, at.y, z});
    effect.transform().SetLocalScale({1, 1, 1});
    effect.transform().SetLocalRotation(0);
}

// The turn of a water jet or a lightning bolt drawn pointing down, towards `direct`.
float TurnTowards(Vector2 direct) {
    // The angle has no sign, so the side comes from direct.x. Straight up (0, 1) gives alpha 180
    // and a turn of 0; right (1, 0) gives 90 - 180 = -90; left (-1, 0) gives 180 - 90 = 90.
    const float alpha = Vector2::Angle(Vector2{0, -1}, direct);
    return direct.x <= 0.0f ? 180.0f - alpha : alpha - 180.0f;
}

// Compares the pointer, not just whether the cell is filled: a bubble whose cell has been emptied
// or taken by another one fails. The delayed steps below ask again each time they run, since the
// board can change between them.
bool StillOnBoard(const GameController& board, const Bubble* b) { return b && board.At(b->row, b->col) == b; }

}  // namespace

// ---- highlighting --------------------------------------------------------------------------------------------

void GameController::ResetSelectedBubbles() {
    // Borders are found by walking the grid, not the highlight lists, so it works whichever
    // booster drew them. The lists themselves keep their contents.
    currSelectedBubble = nullptr;
    for (auto& rowOfCells : grid) {
        for (Bubble* b : rowOfCells) {
            if (b && !b->borderRotate.empty()) b->RemoveRotateBorders();
        }
    }
}

// The border hangs from thisT when the bubble has one, so it follows the bubble. Recording it in
// borderRotate is what lets RemoveRotateBorders and the reset above find it again.
void GameController::AddRotateBorder(Bubble& bubble) {
    engine::Object* border = TakeEffect(PoolItem::RotateBorder);
    if (!border) return;
    border->transform().SetParent(bubble.thisT ? bubble.thisT : &bubble.transform(), false);
    border->transform().SetLocalPosition({0, 0, 0});
    bubble.borderRotate.push_back(border);
}

// A bubble passed by the caller wins over the nearest one around the cell. With no target at all
// the earlier highlight stays as it is.
void GameController::SetSelectedRainBow(Vec2 cell, Vector2 lastPoint, Bubble* lastBubble) {
    Bubble* target = lastBubble ? lastBubble : selection::NearestAround(*this, cell, lastPoint);
    if (!target) return;
    // Aiming calls that would give the same set stop here, which spares returning and taking all
    // the borders again.
    if (currSelectedBubble && selection::SameRainbowSet(*target, *currSelectedBubble)) return;
    ResetSelectedBubbles();
    // Must follow the reset, which sets currSelectedBubble to null.
    currSelectedBubble = target;
    listBubblesRainbow = selection::RainbowSet(*this, *target);
    for (Bubble* b : listBubblesRainbow) AddRotateBorder(*b);
}

void GameController::SetSelectedLightning(Vec2 cell, Vector2 lastPoint, Bubble* lastBubble) {
    Bubble* target = lastBubble ? lastBubble : selection::NearestAround(*this, cell, lastPoint);
    if (!target) return;
    // A target in the same row counts as the same selection, so moving the aim sideways redraws
    // nothing.
    if (currSelectedBubble && currSelectedBubble->row == target->row) return;
    ResetSelectedBubbles();
    currSelectedBubble = target;
    listBubblesLightning = selection::LightningSet(*this, *target);
    for (Bubble* b : listBubblesLightning) {
        // Multi-cell bubbles get no border but stay in the list, so firing still clears them.
        if (!MathUtils::IsMultiGridBubble(b->type)) AddRotateBorder(*b);
    }
}

// The set is chosen by the caller and replaced on every call, with no shortcut for an unchanged
// aim. The direction is kept because WaterBallBoosterHandle turns the jet by it. Null entries are
// tolerated here and again when the set is cleared.
void GameController::SetSelectedWaterBall(Vec2, const std::vector<Vector2>&, const std::vector<Bubble*>& listBubbles,
                                          Vector2 direct) {
    ResetSelectedBubbles();
    listBubblesWaterBall = listBubbles;
    directWaterBall = direct;
    for (Bubble* b : listBubblesWaterBall) {
        if (b && !MathUtils::IsMultiGridBubble(b->type)) AddRotateBorder(*b);
    }
}

// ---- firing ---------------------------------------------------------------------------------------------------

void GameController::ClearBoosterSet(BulletType booster, const std::vector<Bubble*>& targets, Vec2 cell) {
    std::vector<Vec2> cleared;
    for (Bubble* b : targets) {
        if (!StillOnBoard(*this, b)) continue;  // taken meanwhile, or a second cell of one bubble
        // Row and column are read before the removal and the burst. RemoveBubble empties the cell,
        // which is what makes a repeated pointer later in the list fail the test above.
        const int r = b->row;
        const int c = b->col;
        RemoveBubble(r, c, true);
        b->Effect(false, 0);
        cleared.emplace_back(r, c);
    }
    // Holds just the cells really cleared here, and is reported even when empty; the shot is
    // finished in either case.
    if (onBoosterCleared) onBoosterCleared(booster, cleared);
    StartCoroutine(FinishShoot(0.0f, cell));
    if (links.hideBGEffect) links.hideBGEffect();
}

void GameController::RainbowBoosterHandle(Vec2 cell, bool& shootSucces, const BubbleData&) {
    // A copy, since the delayed calls run later and a new highlight may replace the member list by
    // then.
    std::vector<Bubble*> targets = listBubblesRainbow;
    const Vector2 from = links.launchPoint ? links.launchPoint() : DefaultLaunchPoint();
    // A new row of targets starts 0.1 s after the one before.
    float delay = 0.0f;
    // Starting from minRow lets targets in the lowest row leave at once. With minRow 9 and targets
    // in rows 9, 9, 8 the delays are 0, 0 and 0.1 s; a first target in row 8 would already wait
    // 0.1 s.
    int lastRow = minRow;
    for (Bubble* b : targets) {
        if (b->row != lastRow) delay += 0.1f;
        lastRow = b->row;
        const Vector2 to = b->Pos();
        // Twenty units a second: a distance of 6 takes 0.3 s.
        const float travel = Vector2::Distance(from, to) / 10.0f * 0.5f;
        engine::Tweens::DelayedCall(*this, delay, [this, b, from, to, travel] {
            if (!StillOnBoard(*this, b)) return;
            PlaySound(TypeAudio::Eff_BoosterRainbow);
            engine::Object* projectile = TakeEffect(PoolItem::ProjectileRainbow);
            if (!projectile) return;
            PlaceEffect(*projectile, from);
            const Vector2 d = to - from;
            // atan2 gives 90 for straight up, so the 90 taken off leaves an upward projectile
            // unturned.
            projectile->transform().SetLocalRotation(std::atan2(d.y, d.x) * kRadToDeg - 90.0f);
            engine::Tweens::Move(projectile->transform(), {to.x, to.y, -0.2f}, travel)->OnComplete([this, b, projectile] {
                // Returned before the board test, so the projectile goes back to the pool even if
                // its bubble has gone.
                ReturnEffect(projectile, 0.0f);
                if (!StillOnBoard(*this, b)) return;
                if (engine::Object* glow = TakeEffect(PoolItem::BallGlow)) {
                    glow->transform().SetParent(b->thisT ? b->thisT : &b->transform(), false);
                    glow->transform().SetLocalPosition({0, 0, -0.05f});
                    b->borderRotate.push_back(glow);  // leaves with the bubble's borders
                }
            });
        });
    }
    // Set at the moment of firing, not when the bubbles burst.
    GameDefine::NUMBER_SUCCESS = 0;
    fireSpecial = true;
    shootSucces = true;
    if (links.showBGEffect) links.showBGEffect();
    // Counted from the start of the last row: a last delay of 0.2 s clears at 0.95 s. A flight of
    // more than 15 units would land after that, find its bubble gone and add no glow.
    engine::Tweens::DelayedCall(*this, delay + 0.75f, [this, targets, cell] {
        ClearBoosterSet(BulletType::Rainbow, targets, cell);
    });
}

void GameController::WaterBallBoosterHandle(Vec2 cell, bool&, const BubbleData&) {
    std::vector<Bubble*> targets = listBubblesWaterBall;
    const Vector2 from = links.launchPoint ? links.launchPoint() : DefaultLaunchPoint();
    if (engine::Object* jet = TakeEffect(PoolItem::WaterBallEffect)) {
        PlaceEffect(*jet, from);
        jet->transform().SetLocalRotation(TurnTowards(directWaterBall));
        // The jet grows from a fifth of its length to full in 0.3 s, just before the set is
        // cleared at 0.35 s; it goes back to the pool later, at 1 s.
        jet->transform().SetLocalScale({1, 0.2f, 1});
        engine::Tweens::Scale(jet->transform(), Vector3{1, 1, 1}, 0.3f)->SetEase(engine::Ease::OutQuad);
        ReturnEffect(jet, 1.0f);
    }
    PlaySound(TypeAudio::Eff_BoosterWaterBall);
    if (links.showBGEffect) links.showBGEffect();
    engine::Tweens::DelayedCall(*this, 0.35f, [this, targets, cell] {
        ClearBoosterSet(BulletType::WaterBall, targets, cell);
    });
}

// Runs on four timers from the shot: the bolt at once, the blast at the hit cell at 0.25 s, the
// sweep along the row at 0.5 s and the clearing at 1.25 s.
void GameController::LightningBoosterHandleV2(Vec2 cell, bool&, const BubbleData&) {
    std::vector<Bubble*> targets = listBubblesLightning;
    const Vector2 from = links.launchPoint ? links.launchPoint() : DefaultLaunchPoint();
    const Vector2 centre = GetWorldPos(cell.R, cell.C);
    directLightningBall = (centre - from).Normalized();
    if (engine::Object* bolt = TakeEffect(PoolItem::LightningShoot)) {
        PlaceEffect(*bolt, from);
        // Stretched to reach the cell: scale 1 spans 13 units, so a distance of 6.5 gives 0.5.
        bolt->transform().SetLocalScale({1, Vector2::Distance(from, centre) / 13.0f, 1});
        bolt->transform().SetLocalRotation(TurnTowards(directLightningBall));
        ReturnEffect(bolt, 0.75f);
    }
    PlaySound(TypeAudio::Eff_BoosterLightning);
    if (links.showBGEffect) links.showBGEffect();
    engine::Tweens::DelayedCall(*this, 0.25f, [this, centre] {
        if (engine::Object* blast = TakeEffect(PoolItem::LightningExplosionEffect)) {
            PlaceEffect(*blast, centre);
            blast->transform().SetLocalScale({0.6f, 0.6f, 1});
            ReturnEffect(blast, 0.5f);
        }
    });
    engine::Tweens::DelayedCall(*this, 0.5f, [this, targets] {
        // Without a first target there is no height to place the sweep at. Just the sweep is
        // skipped; the clearing below still runs and ends the shot.
        if (targets.empty() || !targets.front()) return;
        const Vector2 first = targets.front()->Pos();
        if (engine::Object* sweep = TakeEffect(PoolItem::LightningEffect)) {
            PlaceEffect(*sweep, {5.5f, first.y - 1.25f});
            sweep->transform().SetLocalScale({0.75f, 0.5f, 1});
            ReturnEffect(sweep, 0.75f);
        }
    });
    engine::Tweens::DelayedCall(*this, 1.25f, [this, targets, cell] {
        ClearBoosterSet(BulletType::Lightning, targets, cell);
    });
}

}  // namespace hexpop
