/*
 * Turns clouds into Normal bubbles and later checks the new colour for a match. The colour is
 * drawn at random from the board's lists, with a fallback for an empty list. The check runs after
 * a delay and is bracketed as a special effect.
 */
#include "board/kinds/CloudKind.h"

#include "board/GameController.h"
#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "engine/core/Random.h"
#include "foundation/GameDefine.h"

namespace hexpop::cloud_kind {

namespace {
BubbleColor Draw(const std::vector<BubbleColor>& colours, BubbleColor fallback) {
    if (colours.empty()) return fallback;
    return colours[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
}
}  // namespace

BubbleColor ConverCloudyToBubbleColor(BoardContext& board, BubbleColor colorInsert, bool timeOne) {
    if (timeOne) return colorInsert;
    return Draw(board.ColoursInVisibleRows(), colorInsert);
}

BubbleColor GetColorForBubbleCloud(BoardContext& board) { return Draw(board.ColoursOnBoard(), BubbleColor::Blue); }

void ShotBeside(BoardContext& board, Bubble& cloud, Vec2 shotCell) {
    if (!board.ShootSucceeded()) GameDefine::NUMBER_SUCCESS = 0;
    const Bubble* shot = board.At(shotCell.R, shotCell.C);
    // Used only when the visible rows hold no colour: a Red Normal shot then gives Red, a special
    // or vanished shot gives Blue.
    const BubbleColor fallback =
        shot && shot->type == BubbleType::Normal ? shot->bData.color : BubbleColor::Blue;
    const BubbleColor colour = ConverCloudyToBubbleColor(board, fallback, false);
    board.SwitchItem(cloud.row, cloud.col, BubbleType::Normal, colour, ItemType::None, true);
}

void HandleBubbleCloud(BoardContext& board, const std::vector<Bubble*>& listBubbleCloud, bool) {
    if (listBubbleCloud.empty()) return;
    Bubble* first = listBubbleCloud.front();
    const Vec2 cell(first->row, first->col);
    board.SpecialEffectStarted();
    // The context is captured by value, so the delayed call does not depend on the caller's
    // reference.
    board.After(kCloudCheckDelay, [board, first, cell]() mutable {
        // Comes before the early return, so the started effect is ended even if the cloud is gone.
        board.SpecialEffectEnded();
        if (board.At(cell.R, cell.C) != first) return;
        bool success = false;
        board.Board().CheckSimilarBubbles(cell, first->bData, success, false, false);
    });
}

}  // namespace hexpop::cloud_kind
