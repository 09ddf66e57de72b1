#include "board/kinds/BoardContext.h"

#include "board/GameController.h"
#include "presentation/PoolObj.h"

namespace hexpop {

bool BoardContext::InGrid(int r, int c) const { return board_.InGrid(r, c); }
Bubble* BoardContext::At(int r, int c) const { return board_.At(r, c); }
int BoardContext::Rows() const { return board_.row; }
int BoardContext::Columns() const { return board_.col; }

void BoardContext::SetPathFree(int r, int c, bool free) {
    if (board_.InGrid(r, c)) board_.gridPath[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = free;
}

std::vector<Bubble*> BoardContext::Near(Vec2 cell) const { return board_.GetListBubblesNearCell(cell, false); }
KindIndex& BoardContext::Kinds() { return board_.kinds; }
const KindIndex& BoardContext::Kinds() const { return board_.kinds; }

bool BoardContext::Insert(int r, int c, int ID) {
    bool inserted = false;
    board_.Insert(r, c, ID, false, inserted, false);
    return inserted;
}

void BoardContext::RemoveBubble(int r, int c) { board_.RemoveBubble(r, c, true); }

void BoardContext::SwitchItem(int r, int c, BubbleType newType, BubbleColor newColor, ItemType itemType,
                              bool removeItem) {
    board_.SwitchItem(r, c, newType, newColor, itemType, removeItem);
}

void BoardContext::StartRoutine(engine::Routine routine) { board_.StartCoroutine(std::move(routine)); }

void BoardContext::ShowEffect(BubbleType type, BubbleColor color, engine::Vector2 pos) const {
    board_.ShowEffect(type, color, pos);
}

void BoardContext::PlaySound(TypeAudio audio) const { board_.PlaySound(audio); }

BubbleManager* BoardContext::Catalogue() const { return board_.bubbleManager; }
PoolObj* BoardContext::Pool() const { return PoolObj::instance; }
const BoardLinks& BoardContext::Links() const { return board_.links; }

}  // namespace hexpop
