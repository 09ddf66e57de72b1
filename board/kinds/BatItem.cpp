// The bat: a bubble carrying one does not fall when it is cut loose; the bat flies it to
// a new hanging place in the band instead.
#include <algorithm>
#include <vector>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/ItemKinds.h"
#include "bubble/Bubble.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace hexpop::item_kind {

namespace {

bool AwayFromTarget(const BoardContext& board, Vec2 cell) {
    const Vec2 target = board.FlyingTargetGrid();
    return cell.R != target.R && cell.C != target.C;
}

// A cell the bat can hang its bubble in, scanning column `column` from the lowest
// occupied row up to row `top`.
std::optional<Vec2> HangingPlaceInColumn(const BoardContext& board, int column, int top) {
    for (int i = board.MinRow(); i >= top; --i) {
        const Bubble* above = board.At(i, column);
        const Vec2 below{i + 1, column};
        if (above && !above->visited && below.R <= board.MinRow() && board.InGrid(below.R, below.C) &&
            !board.At(below.R, below.C) && AwayFromTarget(board, below)) {
            return below;
        }
        const Vec2 target = board.FlyingTargetGrid();
        if (i == 0 && !board.At(0, column) && target.R != 0 && target.C != column) return Vec2{0, column};
    }
    return std::nullopt;
}

void FlyTo(BoardContext& board, Bubble& bubble, Vec2 cell, int index) {
    engine::Transform& body = bubble.thisT ? *bubble.thisT : bubble.transform();
    engine::Vector3 from = body.localPosition();
    from.z -= 0.2f * static_cast<float>(index);
    body.SetLocalPosition(from);
    const engine::Vector2 to = board.CellLocalPos(bubble.type, cell.R, cell.C);
    const float seconds = std::clamp((to - from.xy()).Length() / 5.0f * 0.5f, 0.5f, 1.0f);
    bubble.onBatFlying = true;
    if (bubble.movingItem) bubble.movingItem->PlayClip("fly", true);
    board.PlaySound(TypeAudio::Eff_ItemBatFly);
    Bubble* flier = &bubble;
    engine::Tweens::LocalMove(body, engine::Vector3(to, 0.0f), seconds)->OnComplete([flier, to] {
        flier->SetLocalPos(to);
        flier->onBatFlying = false;
        if (flier->movingItem) flier->movingItem->PlayIdle(false);
        flier->RemoveRotateBorders();
    });
}

}  // namespace

std::optional<Vec2> GetRandomGridEmptyOnScreen(BoardContext& board) {
    const int columns = board.Columns() - 1;
    int& lowest = board.LowestRowInTurn();
    int top = std::min(lowest, board.VisibleTopRow());
    std::vector<int> pool;
    // Each pass over every column reaches one row higher; a pass from row 0 that finds
    // nothing means the board has no hanging place left.
    bool passFromTop = false;
    while (true) {
        if (pool.empty()) {
            if (passFromTop) return std::nullopt;
            passFromTop = top <= 1;
            top = std::max(0, top - 1);
            for (int c = 0; c < columns; ++c) pool.push_back(c);
        }
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        const int column = pool[pick];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        if (auto cell = HangingPlaceInColumn(board, column, top)) {
            lowest = std::min(lowest, top);
            return cell;
        }
    }
}

void SendBatsToNewCells(BoardContext& board, const std::vector<Bubble*>& looseBats) {
    int index = 0;
    for (Bubble* bubble : looseBats) {
        if (board.At(bubble->row, bubble->col) != bubble) continue;
        const std::optional<Vec2> cell = GetRandomGridEmptyOnScreen(board);
        board.LoseHang7Leaf(*bubble);  // carried away from its flower
        board.LiftFromCell(*bubble);
        if (!cell || !board.PutInCell(*bubble, *cell)) {
            // Nowhere left to hang: the bubble falls and its bat flies off.
            board.DropLifted(*bubble);
            continue;
        }
        board.CheckSpace();
        FlyTo(board, *bubble, *cell, index++);
    }
}

void BatLeaves(Bubble& bubble, Item& bat) {
    bat.PlayClip("fly_out", true);
    if (bubble.gameCtr) {
        bubble.gameCtr->PlaySound(TypeAudio::Eff_ItemBatFly);
        bubble.gameCtr->PlaySound(TypeAudio::Eff_ItemBatFlyOut);
    }
    const engine::Vector3 at = bat.transform().position();
    const float x = engine::Random::Range(0, 2) == 0 ? 14.0f : -3.5f;
    const engine::Vector3 to{x, at.y - engine::Random::Range(-2.0f, 2.0f), -0.2f * engine::Random::Range(1, 8)};
    const float seconds = (to - at).Length() / 10.0f * engine::Random::Range(1.75f, 2.25f);
    ItemLeavesBoard(bubble, bat, to, seconds, 0.25f);
}

}  // namespace hexpop::item_kind
