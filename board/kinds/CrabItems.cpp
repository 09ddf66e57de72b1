// The crabs: at every turn end each crab in the band walks to a neighbouring bubble and
// leaves a cobweb (an Ice item) on the one it left. The row walker (type 1) walks its
// row; the diagonal walkers (types 2 and 3) walk their axis; each changes kind when its
// way is blocked.
#include <algorithm>
#include <string>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/ItemKinds.h"
#include "bubble/Bubble.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/BubbleManager.h"
#include "presentation/PoolObj.h"

namespace hexpop::item_kind {

namespace {

// A walk that spins a web starts after 0.35 + 0.4 = 0.75 s, one from an old web after 0.4 s. Walk
// and UpdateCrabBubbles both add up these times, so a change to one sum must be made in the other.
constexpr float kWebTime = 0.35f;
constexpr float kTurnTime = 0.4f;
constexpr float kWalkTime = 0.5f;

// The crab's six ways from (R, C). At a wall, left and right are the crab's own cell.
struct CrabWays {
    Bubble *left, *right, *upLeft, *upRight, *downLeft, *downRight;
};

// Rows are staggered: here an odd row ends at column 9 and an even one at 10. The diagonals of an
// odd row lie in columns c and c + 1, those of an even row in c - 1 and c, so from (4, 3) the
// upper pair is (3, 2) and (3, 3).
CrabWays WaysFrom(const BoardContext& board, int r, int c) {
    const int last = r % 2 != 0 ? 9 : 10;
    const bool odd = r % 2 != 0;
    auto at = [&](int nr, int nc) -> Bubble* { return nc < 0 || nc > last ? nullptr : board.At(nr, nc); };
    const int leftColumn = odd ? c : c - 1;
    const int rightColumn = odd ? c + 1 : c;
    return {board.At(r, std::max(c - 1, 0)), board.At(r, std::min(c + 1, last)),
            at(r - 1, leftColumn),           at(r - 1, rightColumn),
            at(r + 1, leftColumn),           at(r + 1, rightColumn)};
}

// Both move tests start here, so a null way is refused before they read the bubble. After a failed
// shot with MinRow at 11, a bubble in row 12 is refused too.
bool MayStepOn(const BoardContext& board, const Bubble* b) {
    if (!b) return false;
    // A bubble that came to rest below the lowest row during an unsuccessful turn.
    return !(b->row > 11 && b->row > board.MinRow() && !board.ShotSucceeded());
}

// Each crab kind has its own shell.
void ShowShell(Item& crab) {
    if (!crab.skeletonAnim) return;
    // Counts from CrabType_1, so the crab types must stay consecutive: CrabType_1 gives crab_1,
    // CrabType_3 gives crab_3.
    const int kind = static_cast<int>(crab.type) - static_cast<int>(ItemType::CrabType_1) + 1;
    crab.skeletonAnim->SetSkin("crab_" + std::to_string(kind));
}

// The type changes first because ShowShell picks the skin from it. Without a catalogue the crab
// keeps its old iData.
void Become(Item& crab, ItemType type, const BoardContext& board) {
    crab.type = type;
    if (board.Catalogue()) crab.iData = board.Catalogue()->GetItemData(static_cast<int>(type));
    ShowShell(crab);
}

using M = CrabMoveType;

// Type 3 walks up-right / down-left, type 2 up-left / down-right.
Bubble* DiagonalStep(BoardContext& board, const CrabWays& w, Item& crab, bool upRightAxis) {
    auto N = [&](const Bubble* b) { return CanCrabNormalMove(board, b); };
    auto E = [&](const Bubble* b) { return CanCrabEmptyMove(board, b); };
    Bubble* down = upRightAxis ? w.downLeft : w.downRight;
    Bubble* up = upRightAxis ? w.upRight : w.upLeft;
    const M downWay = upRightAxis ? M::BotLeft : M::BotRight;
    const M upWay = upRightAxis ? M::TopRight : M::TopLeft;
    // A Normal bubble on the axis wins over all other ways, and the lower one over the upper,
    // whatever the crab's heading was.
    if (N(down) || N(up)) {
        crab.crabMove = N(down) ? downWay : upWay;
        return N(down) ? down : up;
    }
    // A Normal bubble beside it makes the crab a row walker, right before left, so its next turn
    // goes through RowStep.
    if (N(w.left) || N(w.right)) {
        Become(crab, ItemType::CrabType_1, board);
        crab.crabMove = N(w.right) ? M::Right : M::Left;
        return N(w.right) ? w.right : w.left;
    }
    // With no Normal bubble in reach, the crab keeps its heading while the next cell is a web it
    // can enter, and otherwise turns round. The new heading stays even if FindNewGridForCrab then
    // refuses the cell.
    if (crab.crabMove == upWay) {
        if (E(up)) return up;
        crab.crabMove = downWay;
        return down;
    }
    if (crab.crabMove == downWay) {
        if (E(down)) return down;
        crab.crabMove = upWay;
        return up;
    }
    // A heading off this axis, such as the Left or Right that CrabAttached sets, gives no way over
    // webs; the crab stays until a Normal bubble is in reach.
    return nullptr;
}

Bubble* RowStep(BoardContext& board, const CrabWays& w, Item& crab, int column, int last) {
    auto N = [&](const Bubble* b) { return CanCrabNormalMove(board, b); };
    auto E = [&](const Bubble* b) { return CanCrabEmptyMove(board, b); };
    M way = crab.crabMove;
    // Within one column of a wall the crab heads inward: with last at 9, columns 0 and 1 give
    // Right, 8 and 9 give Left.
    if (column <= 1) way = M::Right;
    if (column >= last - 1) way = M::Left;
    const bool leftward = way == M::Left || way == M::TopLeft || way == M::BotLeft;
    const bool rightward = way == M::Right || way == M::TopRight || way == M::BotRight;
    if (N(w.left) || N(w.right)) {
        if (!leftward && !rightward) return nullptr;
        // The heading decides when both sides are Normal. Heading Left with just the right bubble
        // Normal, N(w.left) is false and the crab goes right.
        const bool goLeft = leftward ? N(w.left) : !N(w.right);
        crab.crabMove = goLeft ? M::Left : M::Right;
        return goLeft ? w.left : w.right;
    }
    // With its row blocked the crab drops a row, right before left, and takes the type whose axis
    // holds that step, so DiagonalStep can carry it on downwards next turn.
    if (N(w.downRight) || N(w.downLeft)) {
        const bool right = N(w.downRight);
        Become(crab, right ? ItemType::CrabType_2 : ItemType::CrabType_3, board);
        crab.crabMove = right ? M::BotRight : M::BotLeft;
        return right ? w.downRight : w.downLeft;
    }
    if (way == M::Right) {
        // At column 0 with no web to the right, w.left is the crab's own cell, which
        // FindNewGridForCrab refuses, so the crab stays.
        crab.crabMove = E(w.right) ? M::Right : M::Left;
        return E(w.right) ? w.right : w.left;
    }
    if (way == M::Left) {
        crab.crabMove = E(w.left) ? M::Left : M::Right;
        return E(w.left) ? w.left : w.right;
    }
    return nullptr;
}

// The move ends at local zero, so the crab must already belong to its new bubble;
// UpdateCrabBubbles calls GiveItem first. Turning and the walk clip wait for the same start as the
// move.
void Walk(Item& crab, bool spinning) {
    Item* walker = &crab;
    const float start = spinning ? kWebTime + kTurnTime : kTurnTime;
    engine::Tweens::LocalMove(crab.transform(), {0, 0, 0}, kWalkTime)->SetDelay(start)->OnComplete([walker] {
        walker->PlayIdle(false);
    });
    engine::Tweens::DelayedCall(crab.transform().gameObject(), start, [walker] {
        walker->ChangeRotation();
        walker->PlayClip("walk", true);
    }, false);
}

// The board is taken by value because the routine outlives the call that starts it.
engine::Routine CrabsArrive(BoardContext board, float seconds) {
    co_await engine::WaitSeconds(seconds);
    board.SetCrabsWalking(false);
}

}  // namespace

bool CanCrabNormalMove(BoardContext& board, const Bubble* b) {
    return MayStepOn(board, b) && b->type == BubbleType::Normal && !b->staticItem && !b->movingItem;
}

bool CanCrabEmptyMove(BoardContext& board, const Bubble* b) {
    return MayStepOn(board, b) && Item::IsIce(b->staticItem) && !b->movingItem;
}

// Null means the crab stays, but its heading may have changed all the same, so a second call in
// one turn can give another answer.
Bubble* FindNewGridForCrab(BoardContext& board, Bubble& bubble, Item& crab) {
    const CrabWays ways = WaysFrom(board, bubble.row, bubble.col);
    Bubble* target = nullptr;
    switch (crab.type) {
        case ItemType::CrabType_3: target = DiagonalStep(board, ways, crab, true); break;
        case ItemType::CrabType_2: target = DiagonalStep(board, ways, crab, false); break;
        case ItemType::CrabType_1:
            target = RowStep(board, ways, crab, bubble.col, bubble.row % 2 != 0 ? 9 : 10);
            break;
        default: break;
    }
    if (!target || target == &bubble || target->movingItem) return nullptr;
    return target;
}

void CrabAttached(Bubble& bubble, Item& crab) {
    // Heads for the farther wall: column 4 gives Right, column 5 Left. A heading already set is
    // kept.
    if (crab.crabMove == CrabMoveType::None) crab.crabMove = bubble.col < 5 ? CrabMoveType::Right : CrabMoveType::Left;
    ShowShell(crab);
    crab.PlayIdle(true);
}

void UpdateCrabBubbles(BoardContext& board) {
    bool anyWalked = false;
    bool anySpun = false;
    // The loop runs over a snapshot because TakeItem and GiveItem change which bubbles carry crabs
    // while it goes on.
    for (Bubble* bubble : board.Kinds().Snapshot(KindList::Crab)) {
        if (board.At(bubble->row, bubble->col) != bubble || bubble->onBatFlying || !board.InBand(*bubble)) continue;
        Item* crab = bubble->movingItem;
        if (!crab) continue;
        Bubble* target = FindNewGridForCrab(board, *bubble, *crab);
        if (!target) continue;
        board.TakeItem(*bubble, true);
        board.GiveItem(*target, *crab);
        anyWalked = true;
        // Must be read before AttachItem puts the new Ice on this bubble.
        const bool spins = !Item::IsIce(bubble->staticItem);
        if (spins) {
            // The web it leaves is spun with a flourish; an old web is just walked off.
            crab->PlayClip("active", false);
            PlayCobweb(*bubble, "Appear");
            board.PlaySound(TypeAudio::Eff_ItemCrabActive);
            board.AttachItem(*bubble, ItemType::Ice);
            anySpun = true;
        }
        board.PlaySound(TypeAudio::Eff_ItemCrabWalk);
        Walk(*crab, spins);
    }
    if (!anyWalked) return;
    board.SetCrabsWalking(true);
    // Waits for the slowest walker: 1.25 s if one or more webs were spun, otherwise 0.9 s.
    board.StartRoutine(CrabsArrive(board, (anySpun ? kWebTime : 0.0f) + kTurnTime + kWalkTime));
}

void CrabLeaves(Bubble& bubble, Item& crab) {
    crab.PlayClip("die", false);
    if (bubble.gameCtr) bubble.gameCtr->PlaySound(TypeAudio::Eff_ItemCrabDrop);
    const engine::Vector3 at = crab.transform().position();
    const engine::Vector3 to{at.x, -10.0f, at.z};
    // The fall is straight down, so its length is the height above -10: from y = 3 it is 13 units
    // and takes 0.975 s, while from y = 10 the 1.5 s is cut to 1.25.
    const float seconds = std::clamp((to - at).Length() / 10.0f * 0.75f, 0.75f, 1.25f);
    ItemLeavesBoard(bubble, crab, to, seconds, 0.0f);
}

}  // namespace hexpop::item_kind
