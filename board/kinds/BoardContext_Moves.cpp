// What the moving kinds and items (mice, flowers, bats, frogs, crabs) reach of the board.
#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Transform.h"
#include "foundation/GameManager.h"

namespace hexpop {


bool BoardContext::InBand(const Bubble& bubble) const {
    const int top = VisibleTopRow();
    // At top 0 even row 0 counts as in the band; otherwise the top row itself is left out: with
    // top 5, row 5 is outside and row 6 inside.
    return top == 0 || bubble.row > top;
}

bool BoardContext::ShotSucceeded() const { return board_.shootSuccess; }
Vec2 BoardContext::LandingCell() const { return board_.cacheCell; }
ModeGame BoardContext::Mode() const { return GameManager::eMode; }
Vec2 BoardContext::FlyingTargetGrid() const { return board_.currentGrid; }
void BoardContext::SetFlyingTargetCell(Vec2 cell) { board_.currentGrid = cell; }
engine::Transform* BoardContext::FlyingTargetBody() const { return board_.flyTarget; }
// Handed out by reference so that callers can write it: the bats' search for a hanging place
// lowers it directly.
int& BoardContext::LowestRowInTurn() { return board_.lowestRowInTurn; }

void BoardContext::SetFrogsJumping(bool busy) { board_.onUpdateFrogBubble = busy; }
void BoardContext::SetCrabsWalking(bool busy) { board_.onUpdateCrabBubble = busy; }
void BoardContext::SetMiceTurning(bool busy) { board_.onUpdateRotMouse = busy; }

void BoardContext::LiftFromCell(Bubble& bubble) {
    const int r = bubble.row;
    const int c = bubble.col;
    // A bubble that no longer owns its cell is ignored, so another bubble standing there is not
    // wiped out. After a lift, row and col keep the old place until PutInCell overwrites them.
    if (board_.At(r, c) != &bubble) return;
    board_.DeleteRefBubble(bubble.type, r, c);
    board_.grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = nullptr;
    board_.gridPath[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
}

// The refusals all come before the first write, so on false the bubble and the grid are unchanged
// and the caller can still drop the bubble.
bool BoardContext::PutInCell(Bubble& bubble, Vec2 cell) {
    if (!board_.InGrid(cell.R, cell.C)) return false;
    // With 11 columns, column 10 is refused in row 3 but allowed in row 4.
    if (cell.R % 2 != 0 && cell.C == board_.col - 1) return false;
    if (board_.At(cell)) return false;
    for (const Vec2& ref : MathUtils::GetRef(bubble.type, cell.R, cell.C)) {
        // Reference cells outside the grid are ignored; only an occupied one refuses the move.
        if (board_.InGrid(ref.R, ref.C) && board_.At(ref)) return false;
    }
    bubble.row = cell.R;
    bubble.col = cell.C;
    // A bubble still marked visited would be passed over as an anchor when the next bat looks for
    // a place below it.
    bubble.visited = false;
    board_.grid[static_cast<std::size_t>(cell.R)][static_cast<std::size_t>(cell.C)] = &bubble;
    board_.gridPath[static_cast<std::size_t>(cell.R)][static_cast<std::size_t>(cell.C)] = false;
    board_.SetRefBubble(bubble.type, cell.R, cell.C);
    return true;
}

// Expects a bubble already lifted, since nothing here clears its cell. The bookkeeping runs before
// the bubble bursts or falls, while its type and colour can still be read; row and col name the
// cell it was lifted from.
void BoardContext::DropLifted(Bubble& bubble) {
    board_.turnTally.Removed(bubble.type, bubble.bData.color, RemovalReason::Dropped);
    board_.kinds.Forget(bubble);
    KindOf(bubble.type).leaving(*this, bubble, bubble.row, bubble.col);
    board_.ForgetHang7Leaf(bubble);
    // A buddy turned or dropped off the board is freed on its way, like any falling buddy.
    if (KindOf(bubble.type).countsForGoal) {
        bubble.Effect(false, 0);
        return;
    }
    bubble.Drop(bubble.Pos(), 0.0f, true, 0.0f);
}

Item* BoardContext::TakeItem(Bubble& bubble, bool moving) {
    // A reference to the pointer, so that clearing the slot changes the bubble itself. The result
    // is null when the slot was empty.
    Item*& slot = moving ? bubble.movingItem : bubble.staticItem;
    Item* item = slot;
    slot = nullptr;
    if (board_.At(bubble.row, bubble.col) == &bubble) board_.kinds.Reindex(bubble);
    return item;
}

void BoardContext::GiveItem(Bubble& bubble, Item& item) {
    const bool moving = ItemKindOf(item.type).moving;
    // The item's own kind picks the slot. Whatever sits there is detached first, or its pointer
    // would be overwritten and lost.
    board_.DetachItem(bubble, moving);
    item.transform().SetParent(bubble.ball ? bubble.ball : &bubble.transform(), true);
    (moving ? bubble.movingItem : bubble.staticItem) = &item;
    if (board_.At(bubble.row, bubble.col) == &bubble) board_.kinds.Reindex(bubble);
}

void BoardContext::AttachItem(Bubble& bubble, ItemType type) {
    if (!board_.bubbleManager) return;
    board_.AttachItem(bubble, board_.bubbleManager->GetItemData(static_cast<int>(type)));
    board_.kinds.Reindex(bubble);
}

void BoardContext::CheckSpace() { board_.CheckSpace(); }
void BoardContext::SendBatsToNewCells(const std::vector<Bubble*>& looseBats) { board_.SendBatsToNewCells(looseBats); }

void BoardContext::RefreshHang7Bubbles(int topRow) {
    board_.topRowRotMouse = topRow;
    board_.UpdateHang7Bubbles(false);
}

void BoardContext::LoseHang7Leaf(Bubble& leaf) { board_.ForgetHang7Leaf(leaf); }

}  // namespace hexpop
