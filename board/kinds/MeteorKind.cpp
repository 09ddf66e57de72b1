/*
 * Bursts a meteor bubble and sends flying objects from its place to a set of target bubbles, each
 * of which bursts on arrival. The handler takes the targets and the start position from the
 * bubble, removes it, then starts one flight per target. The picture moves by a tween, while the
 * turn and the hit run on board timers with the same durations, so both must change together.
 */
#include "board/kinds/MeteorKind.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/GameController.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/SpecialKinds.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleEffect.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace hexpop::special_kind {

using engine::Vector3;

namespace {

// Sets the sign from the absolute value, so repeated calls do not flip the picture back and forth.
void Mirror(engine::Object* meteor, bool mirrored) {
    if (!meteor) return;
    Vector3 s = meteor->transform().localScale();
    s.x = mirrored ? -std::abs(s.x) : std::abs(s.x);
    meteor->transform().SetLocalScale(s);
}

void FlyMeteor(BoardContext board, Vector3 start, Bubble& target) {
    // The flight remembers the cell, not the bubble: on arrival it bursts whatever stands there
    // then, or nothing if the cell is empty.
    const Vec2 cell(target.row, target.col);
    const Vector3 goal = target.transform().position();
    // A swerve of 2 to 3 units in a random direction before it homes in.
    const float heading = engine::Random::Range(0.0f, 6.2831853f);
    const float reach = engine::Random::Range(2.0f, 3.0f);
    const Vector3 turn(start.x + std::cos(heading) * reach, start.y + std::sin(heading) * reach, 0.0f);
    const float first = MeteorFirstLegSeconds(Vector3::Distance(turn, start));
    const float second = MeteorSecondLegSeconds(Vector3::Distance(goal, turn));

    engine::Object* meteor = TakeFlyer(board, PoolItem::MeteorFly, start);
    Mirror(meteor, turn.x < start.x);
    if (meteor) {
        engine::Transform& t = meteor->transform();
        auto flight = engine::Tweens::Sequence(*meteor);
        flight->AppendInterval(kMeteorLeadIn)
            ->Append(engine::Tweens::Move(t, turn, first)->SetEase(engine::Ease::Linear))
            ->Append(engine::Tweens::Move(t, {goal.x, goal.y, 0.0f}, second)->SetEase(engine::Ease::Linear));
        flight->SetUpdate(true);
        flight->SetTarget(&t);
    }
    // Paired with SpecialEffectEnded in the arrival timer. Both run even when no flying object was
    // obtained, so the count stays even and the target still bursts.
    board.SpecialEffectStarted();
    board.After(kMeteorLeadIn + first, [meteor, turn, goal] { Mirror(meteor, turn.x > goal.x); });
    board.After(kMeteorLeadIn + first + second, [board, cell, meteor]() mutable {
        ReturnFlyer(meteor);
        board.SpecialEffectEnded();
        if (Bubble* now = board.At(cell.R, cell.C)) board.BurstAndRemove(*now);
    });
}

}  // namespace

// A swerve of 2 units would take 0.233 s and is held at 0.25 s; one of 3 units takes 0.35 s.
float MeteorFirstLegSeconds(float distance) { return std::clamp(distance / 3.0f * 0.35f, 0.25f, 0.35f); }
float MeteorSecondLegSeconds(float distance) { return std::clamp(distance / 12.0f * 0.75f, 0.25f, 0.75f); }

void MeteorBubbleHandle(BoardContext& board, int r, int c) {
    board.PlaySound(TypeAudio::Eff_FlashActive);
    StartHandleMeteorBubble(board, r, c);
}

void StartHandleMeteorBubble(BoardContext& board, int r, int c) {
    Bubble* meteor = board.At(r, c);
    if (!meteor) return;
    // Targets and position are read before the burst below, which takes the bubble off the board.
    // Random targets are drawn when none were cached.
    std::vector<Bubble*> targets = meteor->listPreCacheBubbles;
    if (targets.empty()) targets = BubbleEffect::GetRandomBubbles(board.Board(), kMeteorCount, -1);
    const Vector3 start = meteor->transform().position();
    meteor->listPreCacheBubbles.clear();
    board.BurstAndRemove(*meteor);
    for (Bubble* target : targets) {
        // The burst may have changed the board, so a target no longer in its cell gets no flight.
        if (target && board.At(target->row, target->col) == target) FlyMeteor(board, {start.x, start.y, 0.0f}, *target);
    }
}

}  // namespace hexpop::special_kind
