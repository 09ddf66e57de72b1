// The one way out of the grid, and what happens to bubbles that no longer hang from an
// anchor: they fall in staggered rows, 0.06 s apart.
#include <algorithm>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"

namespace hexpop {

namespace {

constexpr float kRowFallGap = 0.06f;

}  // namespace

// ---- removal -------------------------------------------------------------------------------------------------

void GameController::RemoveBubble(int r, int c, bool /*isCheckTop*/, RemovalReason reason) {
    Bubble* bubble = At(r, c);
    if (!bubble) return;
    turnTally.Removed(bubble->type, bubble->bData.color, reason);
    bubble->RemoveRotateBorders();
    DeleteRefBubble(bubble->type, r, c);
    CheckRemoveBubble(bubble->type, bubble->bData.color, r, c);
    grid[Index(r)][Index(c)] = nullptr;
    gridPath[Index(r)][Index(c)] = true;
    CheckTop(r, c, false);
}

void GameController::DeleteRefBubble(BubbleType type, int r, int c) {
    for (const Vec2& ref : MathUtils::GetRef(type, r, c)) {
        if (!InGrid(ref.R, ref.C)) continue;
        grid[Index(ref.R)][Index(ref.C)] = nullptr;
        gridPath[Index(ref.R)][Index(ref.C)] = true;
    }
}

void GameController::CheckTop(int /*r*/, int /*c*/, bool /*isInsert*/) {
    // Kept as the point removal paths pass through after freeing cells; the board needs
    // nothing here (what hangs is decided by the connectivity test).
}

// ---- connectivity ----------------------------------------------------------------------------------------------

void GameController::StartCheckAlone(Vec2 cell, Grid<bool>& gridCheck) const {
    // Depth first, with an explicit stack: a tall board would otherwise recurse deeply.
    std::vector<Vec2> stack{cell};
    while (!stack.empty()) {
        const Vec2 at = stack.back();
        stack.pop_back();
        const auto& lc = (at.R % 2 == 0) ? lC1 : lC2;
        for (int i = 5; i >= 0; --i) {  // pushed in reverse so neighbours are visited in order
            const int nr = at.R + lR[Index(i)];
            const int nc = at.C + lc[Index(i)];
            if (!InGrid(nr, nc) || gridCheck[Index(nr)][Index(nc)] || !grid[Index(nr)][Index(nc)]) continue;
            gridCheck[Index(nr)][Index(nc)] = true;
            stack.push_back(Vec2(nr, nc));
        }
    }
}

Grid<bool> GameController::ConnectedMap() const {
    Grid<bool> connected = NewMap();
    if (row == 0) return connected;
    for (int c = 0; c < col; ++c) {
        if (!grid[0][Index(c)] || connected[0][Index(c)]) continue;
        connected[0][Index(c)] = true;
        StartCheckAlone(Vec2(0, c), connected);
    }
    // Sky, Hang7 and Gold bubbles hold themselves and whatever hangs from them.
    for (KindList anchors : {KindList::Sky, KindList::Hang7, KindList::Gold}) {
        for (const Bubble* anchor : kinds.Of(anchors)) {
            if (!InGrid(anchor->row, anchor->col) || At(anchor->row, anchor->col) != anchor) continue;
            connected[Index(anchor->row)][Index(anchor->col)] = true;
            StartCheckAlone(Vec2(anchor->row, anchor->col), connected);
        }
    }
    return connected;
}

std::vector<GameController::LooseBubble> GameController::FindLooseBubbles(bool bottomUp) const {
    const Grid<bool> connected = ConnectedMap();
    std::vector<LooseBubble> loose;
    int wave = 0;
    for (int i = 0; i < row; ++i) {
        const int r = bottomUp ? row - 1 - i : i;
        bool fellInRow = false;
        for (int c = 0; c < col; ++c) {
            const Bubble* b = grid[Index(r)][Index(c)];
            if (!b || connected[Index(r)][Index(c)]) continue;
            // A multi-cell bubble appears in each of its cells; it falls once, from its own.
            if (!b->IsMain(r, c)) continue;
            LooseBubble entry;
            entry.cell = Vec2(r, c);
            if (Item::IsBat(b->staticItem) || (!b->staticItem && Item::IsBat(b->movingItem))) {
                entry.fate = LooseBubble::Fate::Bat;
            } else if (b->type == BubbleType::TimePoison) {
                entry.fate = LooseBubble::Fate::TimePoison;
            } else {
                entry.fate = LooseBubble::Fate::Fall;
                entry.delay = static_cast<float>(wave) * kRowFallGap;
                fellInRow = true;
            }
            loose.push_back(entry);
        }
        if (fellInRow) ++wave;
    }
    return loose;
}

void GameController::CheckAloneBubble(Vec2 cell) { DropLoose(cell, true, nullptr); }

void GameController::CheckAloneBubble(Vec2 cell, std::vector<Bubble*>& dropBatList) {
    DropLoose(cell, false, &dropBatList);
}

void GameController::DropLoose(Vec2 cell, bool bottomUp, std::vector<Bubble*>* dropBatList) {
    TurnStep("CheckAloneBubble");
    // A Hang7 flower with nothing left to hold bursts on its own before the test.
    const std::vector<Bubble*> hang7s = kinds.Snapshot(KindList::Hang7);
    for (Bubble* hang7 : hang7s) {
        if (At(hang7->row, hang7->col) != hang7 || !Hang7FallsAlone(*hang7) || !IsAloneBubble(hang7->row, hang7->col)) {
            continue;
        }
        const int r = hang7->row;
        const int c = hang7->col;
        hang7->Effect(false, 0);
        RemoveBubble(r, c, true);
    }

    const engine::Vector2 centre = GetWorldPos(cell.R, cell.C);
    std::vector<Bubble*> looseBats;
    int count = 0;
    for (const LooseBubble& entry : FindLooseBubbles(bottomUp)) {
        Bubble* b = At(entry.cell);
        if (!b) continue;
        switch (entry.fate) {
            case LooseBubble::Fate::Bat:
                b->visited = true;
                (dropBatList ? *dropBatList : looseBats).push_back(b);
                break;
            case LooseBubble::Fate::TimePoison: TimePoisonFall(*b); break;
            case LooseBubble::Fate::Fall:
                CheckBubbleDrop(b->type, entry.cell.R, entry.cell.C, centre, entry.delay);
                ++count;
                break;
        }
    }
    if (!dropBatList && !looseBats.empty()) {
        lowestRowInTurn = 999;
        SendBatsToNewCells(looseBats);
    }
    // One falling whistle for the whole batch; each bubble's bounce on the floor follows.
    if (count > 0) PlaySound(TypeAudio::Eff_ClearTop);
    dropBubblesCount = count;
    exclamationBubbleCount += count;
}

// ---- falling ---------------------------------------------------------------------------------------------------

void GameController::CheckBubbleDrop(BubbleType type, int r, int c, engine::Vector2 centerCell, float dropDelay) {
    Bubble* bubble = At(r, c);
    if (!bubble) return;
    bubble->Drop(centerCell, 0.0f, true, dropDelay);
    // A falling buddy is freed on its way down.
    if (KindOf(type).countsForGoal && At(r, c) == bubble) bubble->Effect(false, 0);
    RemoveBubble(r, c, true, RemovalReason::Dropped);
}

void GameController::DropBubble(Bubble* bubble, bool addForce, bool forceDrop) {
    if (!bubble) return;
    if (bubble->row == cacheCell.R && bubble->col == cacheCell.C && !forceDrop) return;
    const int r = bubble->row;
    const int c = bubble->col;
    bubble->Drop(bubble->Pos(), 0.0f, addForce, 0.0f);
    if (At(r, c) == bubble) RemoveBubble(r, c, true, RemovalReason::Dropped);
}

}  // namespace hexpop
