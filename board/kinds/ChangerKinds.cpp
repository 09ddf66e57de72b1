/*
 * Recolours the colour changers and grows new Normal bubbles from the growers. Both passes walk a
 * snapshot of a kind list and ask the live list again before touching a bubble, since earlier
 * steps of the same pass may have changed the board. Growing picks a colour, searches outwards
 * from the grower for an empty cell, inserts the bubble there and then animates its ball from the
 * grower's position.
 */
#include "board/kinds/ChangerKinds.h"

#include <cctype>
#include <optional>
#include <vector>

#include "board/kinds/BoardContext.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tweens.h"
#include "foundation/BubbleManager.h"
#include "foundation/EnumNames.h"

namespace hexpop::changer_kind {

using engine::Vector3;

namespace {

constexpr float kGrowTime = 0.35f;
constexpr float kFlyOutTime = 0.5f;

// A cell the growing search may fill: inside the rows, never the last column.
bool Searchable(const BoardContext& board, int r, int c) {
    // With 11 columns this accepts columns 0 to 9.
    return r >= 0 && r < board.Rows() && c >= 0 && c <= board.Columns() - 2;
}

std::vector<Vec2> NeighbourCells(const BoardContext& board, Vec2 cell) {
    std::vector<Vec2> cells;
    // Even and odd rows are shifted against each other, so the column offsets depend on the row's
    // parity while the row offsets are shared.
    const auto& lc = (cell.R % 2 == 0) ? MathUtils::lC1 : MathUtils::lC2;
    for (std::size_t i = 0; i < 6; ++i) {
        const Vec2 n(cell.R + MathUtils::lR[i], cell.C + lc[i]);
        if (Searchable(board, n.R, n.C)) cells.push_back(n);
    }
    return cells;
}

// The new bubble flies out of its grower and grows to full size.
void GrowOut(Bubble& grown, const Bubble& grower) {
    if (!grown.ball) return;
    engine::Transform& ball = *grown.ball;
    // The ball is placed relative to its own bubble: with the grower at x 1 and the new bubble at
    // x 3 it starts at x -2, and the move to zero brings it home.
    const engine::Vector2 offset = grower.LocalPos() - grown.LocalPos();
    ball.SetLocalPosition({offset.x, offset.y, -0.5f});
    ball.SetLocalScale({0.5f, 0.5f, 1.0f});
    engine::Tweens::LocalMove(ball, {0, 0, 0}, kFlyOutTime)->SetEase(engine::Ease::OutQuad);
    engine::Tweens::Scale(ball, 1.0f, kGrowTime);
}

}  // namespace

// Finds an empty cell for a new bubble, nearest ring first, or nothing when no reachable cell is
// empty. Among the direct neighbours the first empty one in offset order wins; further out the
// choice follows the rule in the loop below.
std::optional<Vec2> GetFreeGrid(const BoardContext& board, Vec2 cell) {
    std::vector<Vec2> ring = NeighbourCells(board, cell);
    for (const Vec2& n : ring) {
        if (!board.At(n.R, n.C)) return n;
    }
    // Ring by ring outwards; each cell is looked at once, so a full board ends the search.
    std::vector<std::vector<bool>> seen(static_cast<std::size_t>(board.Rows()),
                                        std::vector<bool>(static_cast<std::size_t>(board.Columns()), false));
    auto mark = [&](Vec2 v) { seen[static_cast<std::size_t>(v.R)][static_cast<std::size_t>(v.C)] = true; };
    auto isSeen = [&](Vec2 v) { return seen[static_cast<std::size_t>(v.R)][static_cast<std::size_t>(v.C)]; };
    // The start may lie outside the searched area, and marking a row outside the board would index
    // past the table.
    if (Searchable(board, cell.R, cell.C)) mark(cell);
    for (const Vec2& n : ring) mark(n);
    // The cells of the current ring are occupied here, because an empty one would already have
    // been returned; the search passes through them to reach the next ring.
    while (!ring.empty()) {
        std::optional<Vec2> found;
        std::vector<Vec2> next;
        for (const Vec2& at : ring) {
            bool foundHere = false;
            for (const Vec2& n : NeighbourCells(board, at)) {
                if (isSeen(n)) continue;
                mark(n);
                next.push_back(n);
                // The first empty neighbour of the last ring cell that has one.
                if (!foundHere && !board.At(n.R, n.C)) {
                    // A later ring cell overwrites this: if A finds X and then B finds a different
                    // empty cell Y, Y is returned. If B's only empty neighbour is X, it is already
                    // marked and X stays.
                    found = n;
                    foundHere = true;
                }
            }
        }
        if (found) return found;
        ring = std::move(next);
    }
    return std::nullopt;
}

std::string ChangeBubble2Sprite(BubbleColor colour) {
    if (colour == BubbleColor::None) return "Sprites/Bubbles/bubble_change_bubble2";
    std::string name(ToString(colour));
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return "Sprites/Bubbles/bubble_change_bubble2_" + name;
}

void PlacedMagnet(BoardContext&, Bubble& bubble, int, int) {
    bubble.AddChildObject(PoolItem::Magnet, engine::Vector3(0.0f, 0.0f, 0.0f));
}

void SwitchedToMagnet(BoardContext&, Bubble& bubble) {
    bubble.AddChildObject(PoolItem::Magnet, engine::Vector3(0.0f, 0.0f, 0.0f));
}

void InitChangeBubble2Colors(BoardContext& board) { UpdateChangeBubble2Colors(board); }

void UpdateChangeBubble2Colors(BoardContext& board) {
    // The colours are read once, before the first change, so a changer recoloured in this pass
    // does not alter the choice for the next one.
    const std::vector<BubbleColor> colours = board.ColoursOnBoard();
    for (Bubble* changer : board.Kinds().Snapshot(KindList::ChangeBubble2)) {
        if (!board.Kinds().Contains(KindList::ChangeBubble2, changer)) continue;
        changer->ChangeToRandomColor2(colours);
    }
}

void UpdateCreateBubbles(BoardContext& board) {
    const std::vector<Bubble*> growers = board.Kinds().Snapshot(KindList::CreateBubble);
    if (growers.empty()) return;
    const std::vector<BubbleColor> colours = board.ColoursOnBoard();
    // Without a colour there is nothing to index in the draw below, and without the catalogue no
    // ID can be looked up.
    if (colours.empty() || !board.Catalogue()) return;
    for (Bubble* grower : growers) {
        if (!board.Kinds().Contains(KindList::CreateBubble, grower) || !board.InVisibleBand(grower->row)) continue;
        const BubbleColor colour = colours[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
        // Searched anew for each grower, so a cell filled by the previous one is no longer free.
        const std::optional<Vec2> cell = GetFreeGrid(board, Vec2(grower->row, grower->col));
        if (!cell) continue;  // nowhere left to grow
        const int ID = board.Catalogue()->GetBubbleData(BubbleKey{BubbleType::Normal, colour}).ID;
        if (!board.Insert(cell->R, cell->C, ID)) continue;
        if (Bubble* grown = board.At(cell->R, cell->C)) GrowOut(*grown, *grower);
    }
}

}  // namespace hexpop::changer_kind
