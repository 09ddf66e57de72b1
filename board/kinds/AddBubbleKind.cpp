/*
 * Brings up the two bubbles a bursting magnet calls for. The burst functions play the effect, give
 * the magnet back to the pool and ask its controller for the new bubbles. AddTwoRandomBubbles
 * picks from the colours on the board, inserts each bubble in the grid at once and moves only its
 * ball far below. RiseFromBelow then brings the ball to its seat, so the cell is taken before the
 * picture arrives.
 */
#include "board/kinds/AddBubbleKind.h"

#include <vector>

#include "board/GameController.h"
#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/BubbleManager.h"
#include "presentation/PoolObj.h"

namespace hexpop::add_bubble_kind {

namespace {

// The colours of the catalogue, in its order, that some coloured bubble on the board has.
std::vector<BubbleColor> ColoursOnBoard(BoardContext& board) {
    // One flag per real colour; the range tests keep other colour values from indexing outside it.
    std::vector<bool> present(kRealColorCount, false);
    for (int r = 0; r < board.Rows(); ++r) {
        for (int c = 0; c < board.Columns(); ++c) {
            const Bubble* b = board.At(r, c);
            if (!b || !b->IsMain(r, c) || !MathUtils::IsColorBubble(b->type)) continue;
            const int colour = static_cast<int>(b->bData.color);
            if (colour >= 0 && colour < kRealColorCount) present[static_cast<std::size_t>(colour)] = true;
        }
    }
    std::vector<BubbleColor> colours;
    // Walking the catalogue fixes the order of the result, whatever order the scan met the colours
    // in.
    for (BubbleColor colour : board.Catalogue()->bubbleColors) {
        const int index = static_cast<int>(colour);
        if (index >= 0 && index < kRealColorCount && present[static_cast<std::size_t>(index)]) colours.push_back(colour);
    }
    return colours;
}

// The new bubble shows far below and rises into its cell under the saucer.
engine::Routine RiseFromBelow(BoardContext board, Bubble* bubble, Vec2 cell) {
    co_await engine::WaitRealSeconds(kUfoDelay);
    engine::Transform* ball = bubble->ball;
    // During the delay the cell may have been emptied or refilled. The ball is then put back on
    // its seat without a rise, so the bubble does not keep a ball left far below.
    if (board.At(cell.R, cell.C) != bubble) {
        if (ball) ball->SetLocalPosition({0, 0, 0});
        co_return;
    }
    PoolObj* pool = board.Pool();
    // The saucer is only decoration: without a pool or a free object the ball still rises.
    if (engine::Object* ufo = pool ? pool->GetObj(PoolItem::UfoEffect) : nullptr) {
        ufo->transform().SetParent(&board.BoardRoot(), true);
        ufo->transform().SetPosition({bubble->Pos(), -0.5f});
        pool->SetObj(ufo, kRiseTime);
    }
    if (ball) engine::Tweens::LocalMove(*ball, {0, 0, 0}, kRiseTime)->SetEase(engine::Ease::OutQuad)->SetUpdate(true);
}

}  // namespace

void AddTwoRandomBubbles(BoardContext& board) {
    if (!board.Catalogue()) return;
    const std::vector<BubbleColor> colours = ColoursOnBoard(board);
    if (colours.empty()) return;
    for (int i = 0; i < kNewBubbles; ++i) {
        const BubbleColor colour = colours[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
        // The upper bound is excluded, as the colour index above needs, so the last column is
        // never drawn; odd rows do not have it.
        const int column = engine::Random::Range(0, board.Columns() - 1);
        // Looked up again on each pass, after the first bubble went in, so both can share a
        // column: with the lowest bubble in row 9, the first goes to row 10.
        const int r = board.LastRowWithBubbleAt(column) + 1;
        const int ID = board.Catalogue()->GetBubbleData(BubbleKey{BubbleType::Normal, colour}).ID;
        const bool inserted = board.InsertNew(r, column, ID);
        board.CheckSpaceAndGrow();
        if (!inserted) continue;
        Bubble* bubble = board.At(r, column);
        if (!bubble) continue;
        if (bubble->ball) {
            // Only the height changes, so the ball rises straight up.
            const engine::Vector3 p = bubble->ball->position();
            bubble->ball->SetPosition({p.x, kBelowY, p.z});
        }
        board.StartRoutine(RiseFromBelow(board, bubble, Vec2(r, column)));
    }
}

void BurstMagnet(Bubble& bubble) {
    bubble.ShowBurstEffect(bubble.type, bubble.bData.color);
    bubble.PlayBurstSound();
    // Read before the bubble goes back to the pool, after which it should not be used.
    GameController* board = bubble.gameCtr;
    bubble.ReturnToPool();
    if (board) board->AddTwoRandomBubbles();
}

// Works like BurstMagnet, but the effect shows the kind and colour passed in.
void BurstMagnetAs(Bubble& bubble, BubbleType kind, BubbleColor colour) {
    bubble.ShowBurstEffect(kind, colour);
    bubble.PlaySound("Eff_BubbleAddBubble");
    GameController* board = bubble.gameCtr;
    bubble.ReturnToPool();
    if (board) board->AddTwoRandomBubbles();
}

}  // namespace hexpop::add_bubble_kind
