/*
 * Answers which bubbles a rainbow or a lightning would take, reading the board and changing
 * nothing. A shot that touched no bubble first gets a target from NearestAround; RainbowSet or
 * LightningSet then expands the target into a list. SameRainbowSet compares two bubbles without
 * scanning the board. The pointers returned belong to the board and hold only as long as it keeps
 * those bubbles.
 */
#include "board/boosters/BoosterSelection.h"

#include <algorithm>

#include "board/GameController.h"
#include "board/Item.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "foundation/GameDefine.h"

namespace hexpop::booster_selection {

namespace {

bool Listed(const std::vector<Bubble*>& list, const Bubble* b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

}  // namespace

// Row numbers grow downwards, so the band starts at a smaller number than minRow. If the two
// constants add up to twelve, minRow 20 gives 8, while minRow 7 is held at 0.
int WindowTopRow(const GameController& board) {
    return std::max(0, board.minRow - GameDefine::MAX_BOTTOM_ROW - GameDefine::ADDITION_BOTTOM_ROW);
}

Bubble* NearestAround(const GameController& board, Vec2 cell, engine::Vector2 endPoint) {
    // Cell centres are in board space, so the board's height is taken off before measuring.
    const engine::Vector2 local(endPoint.x, endPoint.y - board.MapY());
    Bubble* nearest = nullptr;
    float best = 0.0f;
    board.ForEachNeighbour(cell.R, cell.C, [&](int r, int c, int) {
        Bubble* b = board.At(r, c);
        if (!b) return;
        const float d = engine::Vector2::Distance(local, board.GetLocalPos(BubbleType::Normal, r, c));
        if (!nearest || d < best) {  // strictly nearer: a tie keeps the first
            nearest = b;
            best = d;
        }
    });
    return nearest;
}

bool IsLocked(const Bubble& bubble) { return Item::IsSwitchOff(bubble.staticItem); }

bool SameRainbowSet(const Bubble& target, const Bubble& selected) {
    const bool colourPick = MathUtils::IsColorBubble(target.type) && target.bData.color != BubbleColor::None &&
                            target.bData.color == selected.bData.color;
    const bool kindPick = MathUtils::CanSelectedByRainbow(target.type) && target.type == selected.type;
    // A lock shuts out other bubbles, but a bubble still matches itself.
    if (colourPick || kindPick) return &target == &selected || !IsLocked(selected);
    return &target == &selected;
}

std::vector<Bubble*> RainbowSet(const GameController& board, Bubble& target) {
    std::vector<Bubble*> set{&target};
    const bool byKind = MathUtils::CanSelectedByRainbow(target.type);
    const BubbleColor colour = target.bData.color;
    // A locked target, or one with neither a usable kind nor a colour, stands alone in its set.
    if (IsLocked(target)) return set;
    if (!byKind && (!MathUtils::IsColorBubble(target.bData.type) || colour == BubbleColor::None)) return set;
    for (int r = WindowTopRow(board); r <= board.minRow; ++r) {
        for (int c = 0; c < board.col; ++c) {
            Bubble* b = board.At(r, c);
            // The target is already in the list, and one bubble may answer for several cells.
            if (!b || Listed(set, b) || IsLocked(*b)) continue;
            const bool sameColour = MathUtils::IsColorBubble(b->bData.type) && b->bData.color == colour &&
                                    colour != BubbleColor::None;
            const bool sameKind = byKind && b->type == target.type;
            if (sameColour || sameKind) set.push_back(b);
        }
    }
    return set;
}

int LightningRow(const Bubble& target) {
    return target.type == BubbleType::TimePoison ? target.row + 1 : target.row;
}

std::vector<Bubble*> LightningSet(const GameController& board, const Bubble& target) {
    std::vector<Bubble*> set;
    const int r = LightningRow(target);
    for (int c = 0; c < board.col; ++c) {
        Bubble* b = board.At(r, c);
        if (b && !Listed(set, b)) set.push_back(b);
    }
    return set;
}

}  // namespace hexpop::booster_selection
