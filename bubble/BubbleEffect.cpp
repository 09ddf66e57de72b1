/*
 * Collects bubbles from the board around a cell or across the visible rows, then either hands the
 * list to the caller or bursts it. The list functions skip bubbles whose `visited` flag is set and
 * mark what they pick through Take, so that flag carries over from one call to the next; nothing
 * here clears it. The two Effect functions ignore the flag: they gather their area first and pass
 * it to BurstAndRemove, which changes the board.
 */
#include "bubble/BubbleEffect.h"

#include <algorithm>

#include "board/GameController.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Random.h"

namespace hexpop {

void BubbleEffect::Take(Bubble& bubble, int idHandle) {
    bubble.visited = true;
    bubble.idHandle = idHandle;
}

std::vector<Bubble*> BubbleEffect::GetListNear1Round(GameController& board, Vec2 cell, int idHandle) {
    std::vector<Bubble*> taken;
    board.ForEachNeighbour(cell.R, cell.C, [&](int nr, int nc, int) {
        Bubble* b = board.At(nr, nc);
        // A bubble that covers two of the neighbour cells is met twice; Take has set its flag by
        // then, so the second meeting is dropped.
        if (!b || b->visited || std::find(taken.begin(), taken.end(), b) != taken.end()) return;
        Take(*b, idHandle);
        taken.push_back(b);
    });
    return taken;
}

std::vector<Bubble*> BubbleEffect::GetListNear2Round(GameController& board, int r, int c, int idHandle) {
    std::vector<Bubble*> taken;
    // Neighbouring columns shift with row parity: entry 0 leads from (4, 3) to (3, 2), but from
    // (5, 3) to (4, 3).
    const auto& lc = (r % 2 == 0) ? lc1_FireBomb : lc2_FireBomb;
    for (std::size_t i = 0; i < lr_FireBomb.size(); ++i) {
        Bubble* b = board.At(r + lr_FireBomb[i], c + lc[i]);
        if (!b || b->visited) continue;
        // With idHandle 4, entries 0 to 5 get 4 and entries 6 to 17 get 5. A bubble lying in both
        // rings keeps the inner number, because the inner entries come first.
        Take(*b, i < kInnerRing ? idHandle : idHandle + 1);
        taken.push_back(b);
    }
    return taken;
}

std::vector<Bubble*> BubbleEffect::VisibleUnvisited(const GameController& board) {
    std::vector<Bubble*> found;
    // The loop includes `last`, so it is capped at the final grid row.
    const int last = std::min(board.minRow, board.row - 1);
    for (int r = board.VisibleTopRow(); r <= last; ++r) {
        for (int c = 0; c < board.col; ++c) {
            Bubble* b = board.At(r, c);
            // A multi-cell bubble is listed from its own cell only.
            if (b && !b->visited && b->IsMain(r, c)) found.push_back(b);
        }
    }
    return found;
}

std::vector<Bubble*> BubbleEffect::GetListStarBubbles(GameController& board, BubbleColor colour, int idHandle) {
    if (colour == BubbleColor::None) {
        colour = board.bubbleManager ? board.bubbleManager->GetRandomColor() : BubbleColor::Blue;
    }
    std::vector<Bubble*> found;
    for (Bubble* b : VisibleUnvisited(board)) {
        if (b->bData.color != colour) continue;
        if (idHandle != -1) Take(*b, idHandle);
        found.push_back(b);
    }
    return found;
}

std::vector<Bubble*> BubbleEffect::GetRandomBubbles(GameController& board, int n, int idHandle) {
    std::vector<Bubble*> pool = VisibleUnvisited(board);
    std::vector<Bubble*> drawn;
    if (n >= static_cast<int>(pool.size())) {
        drawn = pool;
    } else {
        for (int i = 0; i < n; ++i) {
            // The upper bound is exclusive, so k is a valid index: a pool of 5 gives 0 to 4.
            // Erasing the pick prevents a second draw of it.
            const int k = engine::Random::Range(0, static_cast<int>(pool.size()));
            drawn.push_back(pool[static_cast<std::size_t>(k)]);
            pool.erase(pool.begin() + k);
        }
    }
    if (idHandle != -1) {
        for (Bubble* b : drawn) Take(*b, idHandle);
    }
    return drawn;
}

void BubbleEffect::BurstAndRemove(GameController& board, const std::vector<Bubble*>& bubbles) {
    for (Bubble* b : bubbles) {
        if (MathUtils::IsSpecialBubble(b->type)) continue;
        // The cell is copied before Effect runs, so the removal targets the cell that was checked,
        // whatever the burst does to the bubble.
        const int r = b->row;
        const int c = b->col;
        if (board.At(r, c) != b) continue;  // an earlier burst of this area took it already
        b->Effect(false, 0);
        board.RemoveBubble(r, c, true);
    }
}

void BubbleEffect::EffectFireBubble(GameController& board, int r, int c) {
    std::vector<Bubble*> area;
    const auto& lc = (r % 2 == 0) ? lc1_FireBomb : lc2_FireBomb;
    for (std::size_t i = 0; i < lr_FireBomb.size(); ++i) {
        Bubble* b = board.At(r + lr_FireBomb[i], c + lc[i]);
        // Nothing is marked here, so the search through `area` is what keeps a multi-cell bubble
        // from being listed twice.
        if (b && std::find(area.begin(), area.end(), b) == area.end()) area.push_back(b);
    }
    BurstAndRemove(board, area);
}

void BubbleEffect::EffectBombBubble(GameController& board, int r, int c) {
    BurstAndRemove(board, board.GetListBubblesNearCell(Vec2(r, c), false));
}

}  // namespace hexpop
