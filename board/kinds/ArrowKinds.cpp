/*
 * Covers an arrow bubble from its placing, through its turns, to its shot. PlacedArrow hangs a
 * crossbow on the bubble, and UpdateArrowBubbles turns the arrows in view to another direction.
 * BurstArrow frees the crossbow and fires through the controller; ActiveArrowBubble marks the
 * targets at once and leaves the bursting to the delayed Shoot. The visitedArrow mark links these
 * steps: it keeps a second arrow from taking the same bubble and tells Shoot that the target is
 * still due.
 */
#include "board/kinds/ArrowKinds.h"

#include <array>
#include <vector>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"
#include "bubble/BubbleArrow.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/BubbleManager.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "presentation/PoolObj.h"

namespace hexpop::arrow_kind {

namespace {
// Pairs an arrow kind with the rotation of its crossbow. IsArrow, CrossbowAngle and the random
// turn all read this one table.
struct Crossbow {
    BubbleType type;
    float angle;
};
// In the order a turning arrow draws from.
constexpr std::array<Crossbow, 4> kCrossbows{{{BubbleType::ArrowLeft, 90.0f},
                                              {BubbleType::ArrowLeftTop, 30.0f},
                                              {BubbleType::ArrowRight, -90.0f},
                                              {BubbleType::ArrowRightTop, -30.0f}}};

const engine::Vector3 kCrossbowOffset{0.0f, 0.0f, -0.05f};

bool IsArrow(BubbleType type) {
    for (const Crossbow& c : kCrossbows) {
        if (c.type == type) return true;
    }
    return false;
}

// Each target of the shot bursts (a special is set off instead), unless it has left the
// board meanwhile; then what hung from the arrow's cell falls.
engine::Routine Shoot(BoardContext board, Vec2 cell, std::vector<Bubble*> targets) {
    co_await engine::WaitRealSeconds(kShotDelay);
    for (Bubble* b : targets) {
        // The place is read after the delay, so a target that has moved within the board is still
        // found.
        const int r = b->row;
        const int c = b->col;
        // A target no longer in its cell, or whose mark has been cleared, is passed over.
        if (board.At(r, c) != b || !b->visitedArrow) continue;
        // Cleared before the burst, so the mark does not stay on the bubble after its shot.
        b->visitedArrow = false;
        if (KindOf(b->type).special) {
            board.ActiveSpecialBubble(b->type, r, c);
        } else {
            b->Effect(false, 0);
            board.RemoveBubble(r, c);
        }
    }
    // Runs once after all targets are gone, and also when there were none, since the arrow's own
    // cell may have held bubbles up.
    board.CheckAloneBubble(cell);
}

engine::Routine ShotOver(BoardContext board) {
    // At 0.85 s this ends the shot half a second after the targets burst at 0.35 s.
    co_await engine::WaitRealSeconds(kCrossbowShown);
    board.ArrowShotEnded();
}

}  // namespace

float CrossbowAngle(BubbleType type) {
    for (const Crossbow& c : kCrossbows) {
        if (c.type == type) return c.angle;
    }
    return 0.0f;
}

// With kColumns at 11, row 4 ends at column 10 and row 5 at column 9.
int LastColumn(int row) { return row % 2 != 0 ? GameController::kColumns - 2 : GameController::kColumns - 1; }

std::vector<Vec2> ArrowLine(BubbleType type, int row, int col, int top) {
    std::vector<Vec2> cells;
    const int last = LastColumn(row);
    const int parity = row % 2;
    auto diagonal = [&](int r, int c) {
        if (r < 0) return;
        // Row `top` itself is left out: with top 3, row 4 is the highest taken. A top of 0 lifts
        // the limit, so that row 0 can be reached.
        if (r > top || top == 0) cells.emplace_back(r, c);
    };
    switch (type) {
        case BubbleType::ArrowLeft:
            if (col - 1 >= 1) {
                for (int c = col - 1; c >= 0; --c) cells.emplace_back(row, c);
            }
            break;
        case BubbleType::ArrowRight:
            if (col + 1 < last) {
                for (int c = col + 1; c <= last; ++c) cells.emplace_back(row, c);
            }
            break;
        case BubbleType::ArrowLeftTop: {
            // n counts the half-column steps to the left edge, one per row climbed. From row 6,
            // column 2, n is 4 and the cells are (5,1), (4,1), (3,0) and (2,0).
            const int n = 2 * col + parity;
            for (int k = 1; k <= n; ++k) diagonal(row - k, (n - k) / 2);
            break;
        }
        case BubbleType::ArrowRightTop: {
            // The mirror image, counted from the right edge. With kColumns at 11, row 6, column 8
            // gives n = 4 and the cells (5,8), (4,9), (3,9) and (2,10).
            const int n = 2 * (last - col) + parity;
            for (int k = 1; k <= n; ++k) diagonal(row - k, LastColumn(row - k) - (n - k) / 2);
            break;
        }
        default: break;
    }
    return cells;
}

std::vector<Bubble*> GetListArrowBubbles(BoardContext& board, BubbleType type, Vec2 cell) {
    // Near the top of the board the difference falls below zero and is held at 0, which ArrowLine
    // reads as no limit.
    const int top = std::max(0, board.MinRow() - GameDefine::MAX_BOTTOM_ROW - kAdditionBottomRow);
    std::vector<Bubble*> taken;
    for (const Vec2& at : ArrowLine(type, cell.R, cell.C, top)) {
        Bubble* b = board.At(at.R, at.C);
        // The mark also keeps a bubble that answers for two cells of the line from being taken
        // twice.
        if (!b || b->visitedArrow) continue;
        taken.push_back(b);
        // Taken now: no turn-end rule of its kind may touch it before the shot arrives.
        board.Kinds().Forget(*b);
        b->visitedArrow = true;
    }
    return taken;
}

void ActiveArrowBubble(BoardContext& board, BubbleType type, Vec2 cell) {
    // Paired with ArrowShotEnded in ShotOver, which runs even when the line is empty.
    board.ArrowShotStarted();
    std::vector<Bubble*> targets = GetListArrowBubbles(board, type, cell);
    // The count is read before the list is moved into the coroutine.
    board.AddExclamation(static_cast<int>(targets.size()));
    board.StartRoutine(Shoot(board, cell, std::move(targets)));
    board.StartRoutine(ShotOver(board));
}

void TurnToAnotherArrow(Bubble& arrow) {
    if (Item::IsIce(arrow.staticItem) || !IsArrow(arrow.type)) return;
    std::vector<BubbleType> others;
    for (const Crossbow& c : kCrossbows) {
        if (c.type != arrow.type) others.push_back(c.type);
    }
    // The current kind is not among the candidates, so each turn changes the direction; the upper
    // bound is excluded, giving an index from 0 to 2.
    const BubbleType next = others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
    // The kind is held in two places, and both must change together.
    arrow.type = next;
    arrow.bData.type = next;
    // The ball's seat points the new way too.
    if (arrow.render && arrow.bubbleManager) {
        const std::string sprite = arrow.bubbleManager->GetBubbleData(BubbleKey{next, arrow.bData.color}).sprite;
        if (!sprite.empty()) arrow.render->SetSprite(engine::SpriteLibrary::Load(sprite));
    }
    if (arrow.childObject) engine::Tweens::LocalRotate(arrow.childObject->transform(), CrossbowAngle(next), kTurnTime);
    arrow.PlaySound("Eff_ArrowRotate");
}

void UpdateArrowBubbles(BoardContext& board) {
    const int a = board.VisibleTopRow();
    // The loop walks a snapshot, and the cell test drops arrows that are no longer where they say.
    for (Bubble* arrow : board.Kinds().Snapshot(KindList::Arrow)) {
        if (board.At(arrow->row, arrow->col) != arrow) continue;
        // Row `a` itself does not turn unless it is 0, when every row does.
        if (a == 0 || arrow->row > a) TurnToAnotherArrow(*arrow);
    }
}

void PlacedArrow(BoardContext&, Bubble& bubble, int, int) {
    // An arrow that replaces another keeps its child on the switch, so a crossbow is added only
    // when none is there.
    if (!bubble.childObject) bubble.AddChildObject(PoolItem::Crossbow, kCrossbowOffset);
    if (!bubble.childObject) return;
    bubble.childObject->transform().SetLocalRotation(CrossbowAngle(bubble.type));
    if (auto* crossbow = bubble.childObject->GetComponent<BubbleArrow>()) crossbow->InitBubbleArrow();
}

void SwitchedToArrow(BoardContext& board, Bubble& bubble) { PlacedArrow(board, bubble, bubble.row, bubble.col); }

void BurstArrow(Bubble& bubble) {
    bubble.ShowBurstEffect(bubble.type, bubble.bData.color);
    // The crossbow stays to shoot while the bubble goes.
    if (engine::Object* crossbow = bubble.childObject) {
        // Both pointers are dropped before ReturnToPool, so the bubble no longer holds the
        // crossbow when it goes back.
        bubble.childObject = nullptr;
        bubble.childMeshRender = nullptr;
        crossbow->transform().SetParent(bubble.transform().parent(), true);
        if (auto* picture = crossbow->GetComponent<BubbleArrow>()) picture->PlayShootAnimation();
        // Goes back to the pool after the same time that ShotOver waits.
        if (PoolObj::instance) PoolObj::instance->SetObj(crossbow, kCrossbowShown);
    }
    bubble.PlaySound("Eff_ArrowBubbleActive");
    // Fired before the bubble returns to the pool, because the call is handed the bubble itself.
    if (bubble.gameCtr) bubble.gameCtr->ActiveArrowBubble(&bubble);
    bubble.ReturnToPool();
}

}  // namespace hexpop::arrow_kind
