/*
 * Gives number-carrying bubbles their number picture, pays out their value on bursting and counts
 * them down at the turn end. The number lives in bData.valueBad; the child object only displays
 * it, so code that changes the value must also refresh the text. The updates work on snapshots of
 * the kind lists and check the live list before each change, because switching one bubble may
 * affect others.
 */
#include "board/kinds/CounterKinds.h"

#include <string>
#include <vector>

#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "engine/tween/Tweens.h"
#include "engine/core/Vector.h"
#include "foundation/GameDefine.h"
#include "shooter/GunController.h"

namespace hexpop::counter_kind {

using engine::Vector3;

namespace {
constexpr int kBombPoisonCost = 5;
constexpr float kBombPoisonRefresh = 1.5f;  // its number shows 0 while the moves fly off
// The stored float is cut to a whole number, and the countdown tests below compare this whole
// number.
int Value(const Bubble& bubble) { return static_cast<int>(bubble.bData.valueBad); }
}  // namespace

void PlacedAddStep5(BoardContext&, Bubble& bubble, int, int) {
    bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_ADDSTEP_5_VALUE);
    bubble.AddChildObject(PoolItem::NumberAddStep, Vector3(-0.025f, 0.0f, -0.05f));
}

// Unlike placing, switching leaves valueBad alone, so the bubble goes on with the number its data
// already holds.
void SwitchedToAddStep5(BoardContext&, Bubble& bubble) {
    bubble.AddChildObject(PoolItem::NumberAddStep, Vector3(-0.025f, 0.0f, -0.05f));
}

// Only the picture is added here; the amount paid on bursting comes from valueBad, which this and
// the other ±3 and +5 hooks do not set.
void PlacedPoison(BoardContext&, Bubble& bubble, int, int) {
    bubble.AddChildObject(PoolItem::NumberNegative3, Vector3(-0.025f, -0.025f, -0.005f));
}

void SwitchedToPoison(BoardContext&, Bubble& bubble) {
    bubble.AddChildObject(PoolItem::NumberNegative3, Vector3(-0.025f, -0.025f, -0.05f));
}

void PlacedPlusThree(BoardContext&, Bubble& bubble, int, int) {
    bubble.AddChildObject(PoolItem::NumberPositive3, Vector3(-0.025f, -0.025f, -0.005f));
}

void SwitchedToAddStep(BoardContext&, Bubble& bubble) {
    bubble.AddChildObject(PoolItem::NumberPositive3, Vector3(-0.025f, -0.025f, -0.05f));
}

void PlacedPlusFive(BoardContext&, Bubble& bubble, int, int) {
    bubble.AddChildObject(PoolItem::NumberPositive5, Vector3(-0.025f, -0.025f, -0.005f));
}

void SwitchedToPlusFive(BoardContext&, Bubble& bubble) {
    bubble.AddChildObject(PoolItem::NumberPositive5, Vector3(-0.025f, -0.025f, -0.005f));
}

void PlacedPlaster(BoardContext&, Bubble& bubble, int, int) {
    bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_PLASTER_VALUE);
    bubble.AddChildObject(PoolItem::NumberPlaster, Vector3(0.005f, -0.05f, -0.0025f));
}

void SwitchedToPlaster(BoardContext&, Bubble& bubble) {
    // Its "Appear" animation and delayed number are played with the plaster bubble.
    bubble.RemoveChildObject();
    bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_PLASTER_VALUE);
    bubble.AddChildObject(PoolItem::NumberPlaster, Vector3(0.005f, -0.05f, -0.0025f));
}

void PlacedBombPoison(BoardContext&, Bubble& bubble, int, int) {
    bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_BOMB_POISON_VALUE);
    bubble.AddChildObject(PoolItem::NumberPlaster, Vector3(0.005f, -0.05f, -0.0025f));
}

void SwitchedToBombPoison(BoardContext& board, Bubble& bubble) { PlacedBombPoison(board, bubble, bubble.row, bubble.col); }

void BurstAddStep5(Bubble& bubble) {
    // Read before ReturnToPool, so the payout does not depend on what the pool does with the
    // bubble's data.
    const int value = Value(bubble);
    bubble.ShowBurstEffect(bubble.type, bubble.bData.color);
    bubble.ReturnToPool();
    if (bubble.gunCtr) bubble.gunCtr->UpdateMoveWithEffect(value);
    bubble.PlayBurstSound();
}

void BurstMoveCounter(Bubble& bubble) {
    const int value = Value(bubble);
    bubble.PlayBurstSound();
    bubble.ShowBurstEffect(bubble.type, bubble.bData.color);
    bubble.ReturnToPool();
    if (bubble.gunCtr) bubble.gunCtr->UpdateMoveWithEffect3(&bubble, value);
}

// Under another kind's picture a move counter still shows and counts its own number.
void BurstMoveCounterAs(Bubble& bubble, BubbleType, BubbleColor) { BurstMoveCounter(bubble); }

// Takes one from each AddStep5 in the visible band; those outside it keep their number. From 3 it
// goes to 2 and shows +2; from 1 it reaches 0 and becomes a Normal bubble of its own colour, with
// no moves paid.
void UpdateAddStep5Bubbles(BoardContext& board) {
    for (Bubble* bubble : board.Kinds().Snapshot(KindList::AddStep5)) {
        if (!board.Kinds().Contains(KindList::AddStep5, bubble) || !board.InVisibleBand(bubble->row)) continue;
        bubble->bData.valueBad -= 1.0f;
        if (Value(*bubble) > 0) {
            bubble->SetTextMeshValue("+" + std::to_string(Value(*bubble)));
            continue;
        }
        board.SwitchItem(bubble->row, bubble->col, BubbleType::Normal, bubble->bData.color, ItemType::None, true);
    }
}

namespace {

// The cell a spent plaster covers: the lower-left neighbour of an even row (while there is
// one), the lower-left of an odd row; when that is empty or iron, the other lower neighbour.
Vec2 PlasterTarget(const BoardContext& board, const Bubble& plaster) {
    const int r = plaster.row;
    const int c = plaster.col;
    const bool even = r % 2 == 0;
    // From (4, 3) the first choice is (5, 2) and the other (5, 3); from (5, 3) they are (6, 3) and
    // (6, 4).
    const Vec2 first = even ? Vec2(r + 1, c - 1) : Vec2(r + 1, c);
    const Vec2 other = even ? Vec2(r + 1, c) : Vec2(r + 1, c + 1);
    // In column 0 of an even row the lower-left cell would be column -1.
    if (even && c < 1) return other;
    const Bubble* b = board.At(first.R, first.C);
    // The other cell is returned unchecked and may itself be empty or iron; the caller handles an
    // empty one.
    if (!b || b->type == BubbleType::Iron) return other;
    return first;
}

}  // namespace

// Counts plasters down on the whole board, not just in the visible band. A plaster reaching 0
// tries once to cover a bubble below it; later calls skip it because its value is already spent,
// whether or not the try succeeded.
void UpdatePlasterBubbles(BoardContext& board) {
    // The plasters made by this update start counting at the next landing.
    for (Bubble* plaster : board.Kinds().Snapshot(KindList::Plaster)) {
        if (!board.Kinds().Contains(KindList::Plaster, plaster) || Value(*plaster) <= 0) continue;
        plaster->bData.valueBad -= 1.0f;
        if (Value(*plaster) > 0) {
            plaster->SetTextMeshValue(std::to_string(Value(*plaster)));
            continue;
        }
        // The number goes before the target is known, so a plaster that finds nothing to cover
        // loses it too.
        plaster->RemoveChildObject();
        const Vec2 target = PlasterTarget(board, *plaster);
        Bubble* covered = board.At(target.R, target.C);
        // A multi-cell bubble is covered only through its own cell; a plaster is not covered again.
        if (!covered || covered->row != target.R || covered->col != target.C) continue;
        if (covered->type == BubbleType::Plaster) continue;
        board.PlaySound(TypeAudio::Eff_PlasterBubble);
        board.SwitchItem(target.R, target.C, BubbleType::Plaster, BubbleColor::None, ItemType::None, true);
    }
}

void UpdateBombPoisonBubbles(BoardContext& board) {
    const std::vector<Bubble*> bombs = board.Kinds().Snapshot(KindList::BombPoison);
    // The bombs about to go from 1 to 0 are counted before any value changes, because each of them
    // needs the shared total. Two firing bombs give a showValue of 10, while each call still
    // carries its own cost of 5.
    int firing = 0;
    for (const Bubble* bomb : bombs) {
        if (board.InVisibleBand(bomb->row) && Value(*bomb) == 1) ++firing;
    }
    const int showValue = kBombPoisonCost * firing;
    for (Bubble* bomb : bombs) {
        if (!board.Kinds().Contains(KindList::BombPoison, bomb) || !board.InVisibleBand(bomb->row)) continue;
        if (Value(*bomb) <= 0) continue;
        bomb->bData.valueBad -= 1.0f;
        bomb->SetTextMeshValue(std::to_string(Value(*bomb)));
        if (Value(*bomb) > 0) continue;
        board.ChangeMovesByBombPoison(bomb, kBombPoisonCost, showValue);
        // The bomb is not used up: it starts a new countdown at once, while its text stays at 0
        // until the delayed call.
        bomb->bData.valueBad = static_cast<float>(GameDefine::BUBBLE_BOMB_POISON_VALUE);
        // The text is built when the call runs, so it shows the value of that moment, even if
        // another turn has lowered it meanwhile. The call is tied to the bomb.
        engine::Tweens::DelayedCall(*bomb, kBombPoisonRefresh,
                                    [bomb] { bomb->SetTextMeshValue(std::to_string(Value(*bomb))); });
    }
}

}  // namespace hexpop::counter_kind
