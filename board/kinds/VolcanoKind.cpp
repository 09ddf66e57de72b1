/*
 * Rains drops on a list of cells and bursts what stands in each as its drop lands.
 * VolcanoBubbleHandle picks the targets and removes the volcano, StartHandleVolcanoBubble notes
 * their cells, and DropNext walks the list by scheduling itself again after each DropOn. The walk
 * and each drop report their own start and end of a special effect, and these calls must stay
 * paired.
 */
#include "board/kinds/VolcanoKind.h"

#include <algorithm>
#include <memory>

#include "board/GameController.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/SpecialKinds.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleEffect.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"

namespace hexpop::special_kind {

using engine::Vector3;

namespace {

struct Target {
    Bubble* bubble;
    Vec2 cell;
};

void DropOn(BoardContext board, const Target& target) {
    Bubble* b = board.At(target.cell.R, target.cell.C);
    // An empty cell gets no drop and opens no effect, but its place in the rhythm is kept.
    if (!b) return;
    // The drops come from above the top right corner of the board.
    const Vector3 from(engine::Random::Range(14.0f, 15.0f), engine::Random::Range(17.0f, 18.0f), 0.0f);
    const Vector3 to = b->transform().position();
    const float seconds = VolcanoDropSeconds(Vector3::Distance(from, to));
    engine::Object* drop = TakeFlyer(board, PoolItem::VolcanoDrop, from);
    if (drop) {
        engine::Tweens::Move(drop->transform(), {to.x, to.y, from.z}, seconds)
            ->SetEase(engine::Ease::Linear)
            ->SetUpdate(true);
    }
    board.SpecialEffectStarted();
    // The cell is copied because `target` refers into the shared list, which may be gone when the
    // drop lands.
    board.After(seconds, [board, cell = target.cell, drop]() mutable {
        // The drop and the effect are finished before the cell is looked at, so an empty cell
        // cannot leave either of them open.
        ReturnFlyer(drop);
        board.SpecialEffectEnded();
        // The bubble the drop was aimed at may have left; whatever stands there now takes it.
        Bubble* now = board.At(cell.R, cell.C);
        if (!now) return;
        board.PlaySound(TypeAudio::Eff_Rocket);
        now->EffectWithSpecificType(BubbleType::Volcano, BubbleColor::None);
        board.RemoveBubble(cell.R, cell.C);
    });
}

void DropNext(BoardContext board, std::shared_ptr<std::vector<Target>> targets, std::size_t next, float spacing) {
    if (next >= targets->size()) {
        // Closes the effect that StartHandleVolcanoBubble opened for the walk; drops still falling
        // hold their own.
        board.SpecialEffectEnded();
        return;
    }
    DropOn(board, (*targets)[next]);
    // The captured shared pointer keeps the list alive from one step to the next.
    board.After(spacing, [board, targets, next, spacing] { DropNext(board, targets, next + 1, spacing); });
}

}  // namespace

// 10 units take 0.5 s; below 5 and above 15 the bounds apply.
float VolcanoDropSeconds(float distance) {
    return std::clamp(distance / 15.0f * 0.75f, kDropMinSeconds, kDropMaxSeconds);
}

void VolcanoBubbleHandle(BoardContext& board, int r, int c, BubbleColor bulletColor) {
    Bubble* volcano = board.At(r, c);
    if (!volcano) return;
    // A copy, taken before the volcano's own list is cleared and the volcano removed.
    std::vector<Bubble*> targets = volcano->listPreCacheBubbles;
    if (targets.empty()) targets = BubbleEffect::GetListStarBubbles(board.Board(), bulletColor, -1);
    board.PlaySound(TypeAudio::Eff_Rocket);
    volcano->listPreCacheBubbles.clear();
    board.BurstAndRemove(*volcano);
    StartHandleVolcanoBubble(board, bulletColor, targets);
}

void StartHandleVolcanoBubble(BoardContext& board, BubbleColor, const std::vector<Bubble*>& effectBubbles) {
    if (effectBubbles.empty()) return;
    auto targets = std::make_shared<std::vector<Target>>();
    for (Bubble* b : effectBubbles) {
        if (b) targets->push_back({b, Vec2(b->row, b->col)});
    }
    // Thirty targets would be 0.025 s apart; with few targets the constant caps the gap.
    const float spacing = std::min(kDropSpread / static_cast<float>(targets->size()), GameDefine::DELAY_EFFECT_BUBBLE);
    board.SpecialEffectStarted();
    DropNext(board, targets, 0, spacing);
}

}  // namespace hexpop::special_kind
