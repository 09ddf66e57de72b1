/*
 * Runs a bubble that counts down at turn ends and takes moves when its counter runs out. Placed
 * fills the counter and closes the path through the bubble's cells, and Leaving opens them again.
 * Hits go to the BubbleTimePoison part, whose hit flag spares the counter for one update and is
 * cleared there.
 */
#include "board/kinds/TimePoisonKind.h"

#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleTimePoison.h"
#include "bubble/MathUtils.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"

namespace hexpop::time_poison_kind {

namespace {

constexpr int kStolenMoves = 3;
constexpr float kStealTime = 0.8f;     // the three small bubbles fly from the launcher
constexpr float kStealingFlag = 1.0f;  // the turn end waits this long for a steal

void StealMoves(BoardContext& board, Bubble& timePoison) {
    board.PlaySound(TypeAudio::Eff_DarkCatActive);
    // Raised at once and dropped after 1.0 s, which is 0.2 s after the moves change, so a turn end
    // waiting on it sees the new number of moves.
    board.PoisonStealing() = true;
    Bubble* from = &timePoison;
    engine::Tweens::DelayedCall(board.Owner(), kStealTime, [board, from]() mutable {
        board.ChangeMoves(from, -kStolenMoves);
    });
    engine::Tweens::DelayedCall(board.Owner(), kStealingFlag, [board]() mutable { board.PoisonStealing() = false; });
}

// A time poison leaves the board and flies off.
void Leave(BoardContext& board, Bubble& timePoison) {
    BubbleTimePoison& part = BubbleTimePoison::Of(timePoison);
    part.currentLife = 0;
    const int r = timePoison.row;
    const int c = timePoison.col;
    // The cell is cleared only if it still holds this bubble; another one standing there is left
    // alone.
    if (board.At(r, c) == &timePoison) board.RemoveBubble(r, c);
    part.PlayFlyOut();
}

}  // namespace

void Placed(BoardContext& board, Bubble& bubble, int r, int c) {
    bubble.bData.valueBad = static_cast<float>(GameDefine::BUBBLE_TIME_POISON_VALUE);
    BubbleTimePoison::Of(bubble).Reset();
    for (const Vec2& ref : MathUtils::GetRef(bubble.bData.type, r, c)) board.SetPathFree(ref.R, ref.C, false);
}

void Leaving(BoardContext& board, Bubble& bubble, int r, int c) {
    // Has to cover the same cells as Placed, or some would stay closed after the bubble is gone.
    for (const Vec2& ref : MathUtils::GetRef(bubble.type, r, c)) board.SetPathFree(ref.R, ref.C, true);
}

void DirectHit(BoardContext& board, Bubble& timePoison, Vec2) {
    if (BubbleTimePoison::Of(timePoison).GetDirectHit(1)) Leave(board, timePoison);
}

void IndirectHit(BoardContext&, Bubble& timePoison) { BubbleTimePoison::Of(timePoison).GetIndirectHit(); }

bool WasHit(const Bubble& timePoison) {
    const BubbleTimePoison* part = BubbleTimePoison::Find(timePoison);
    // A bubble without the part counts as not hit.
    return part && part->alreadyGetHit;
}

void Fall(BoardContext& board, Bubble& timePoison) { Leave(board, timePoison); }

void Burst(Bubble& timePoison) {
    // It does not burst: it flies off like one that lost its last life.
    BubbleTimePoison& part = BubbleTimePoison::Of(timePoison);
    // Unlike Leave, this does not touch the board's cell; clearing it is left to the caller.
    part.currentLife = 0;
    part.PlayFlyOut();
}

// Kind and colour are ignored, so whatever sets it off, it flies away in the same manner.
void BurstAs(Bubble& timePoison, BubbleType, BubbleColor) { Burst(timePoison); }

void UpdateTimePoisonBubbles(BoardContext& board) {
    for (Bubble* timePoison : board.Kinds().Snapshot(KindList::TimePoison)) {
        // One that left or changed kind during this update is no longer in the list.
        if (!board.Kinds().Contains(KindList::TimePoison, timePoison)) continue;
        // Out of view, neither the counter nor the hit flag changes.
        if (!board.InVisibleBand(timePoison->row)) continue;
        BubbleTimePoison& part = BubbleTimePoison::Of(*timePoison);
        if (part.alreadyGetHit) {
            part.alreadyGetHit = false;
            continue;
        }
        timePoison->bData.valueBad -= 1.0f;
        // A counter at 1 drops to 0, steals three moves and is refilled before the text is
        // updated, so the badge goes from 1 straight to the full value.
        if (timePoison->bData.valueBad <= 0.0f) {
            StealMoves(board, *timePoison);
            timePoison->bData.valueBad = static_cast<float>(GameDefine::BUBBLE_TIME_POISON_VALUE);
        }
        part.UpdateText();
    }
}

}  // namespace hexpop::time_poison_kind
