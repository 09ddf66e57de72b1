// Cells and positions, the one way into the grid, the grid queries, growth by a row and
// the bookkeeping of the lowest occupied row.
#include <algorithm>
#include <string>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/EnumNames.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "presentation/PoolObj.h"
#include "presentation/PooledBubble.h"

namespace hexpop {

using engine::Vector2;

// ---- positions --------------------------------------------------------------------------------------

float GameController::MapY() const { return links.mapY ? links.mapY() : 0.0f; }

// Rows are staggered by half a cell: with fixMapX 0, cell (0, 0) lies at x 0.5 and (1, 0) at x 1.
// The height is stored without the map's offset, which GetWorldPos adds back. Laying out also
// reopens the cell in gridPath whatever it holds, so it belongs before bubbles are placed.
void GameController::LayOutCell(int r, int c) {
    const float shift = (r % 2 == 0) ? 0.5f : 1.0f;
    localPos[Index(r)][Index(c)] =
        Vector2(static_cast<float>(c) + shift + fixMapX,
                GameDefine::MAP_TOP - MapY() - GameDefine::ROW_HEIGHT * static_cast<float>(r));
    // The last cell of an odd row exists only to keep the arrays rectangular.
    gridPath[Index(r)][Index(c)] = !(r % 2 != 0 && c == col - 1);
}

// A bubble covering several cells sits at the average of its own cell and its reference cells: x
// 3.5 and 4.5 give 4. A cell outside the grid yields the zero vector, so check InGrid first where
// that matters.
Vector2 GameController::GetLocalPos(BubbleType type, int r, int c) const {
    if (!InGrid(r, c)) return {};
    const Vector2 own = localPos[Index(r)][Index(c)];
    if (!MathUtils::IsMultiGridBubble(type)) return own;
    Vector2 sum = own;
    int count = 1;
    for (const Vec2& ref : MathUtils::GetRef(type, r, c)) {
        if (ref.C >= 0 && ref.C < col && ref.R >= 0 && ref.R < row) {
            sum += localPos[Index(ref.R)][Index(ref.C)];
        } else {
            // A reference cell beside the grid still pulls the picture towards where it would be.
            const float y = (ref.R >= 0 && ref.R < row)
                                ? localPos[Index(ref.R)][0].y
                                : GameDefine::MAP_TOP - MapY() - GameDefine::ROW_HEIGHT * static_cast<float>(ref.R);
            sum += Vector2(static_cast<float>(ref.C) + 0.5f + fixMapX, y);
        }
        // Counts cells beside the grid too, since the branch above has added a position for them.
        ++count;
    }
    return sum / static_cast<float>(count);
}

// Uses the map offset of this moment on top of the stored local position, so the answer changes as
// the map moves. Outside the grid it is the zero vector.
Vector2 GameController::GetWorldPos(int r, int c) const {
    if (!InGrid(r, c)) return {};
    Vector2 p = localPos[Index(r)][Index(c)];
    p.y += MapY();
    return p;
}

// The row has to be found first, because its parity decides the sideways shift of the column.
// Testing for != 0 keeps this right for negative rows, where -1 % 2 is -1. Nothing is clamped: a
// point off the field gives a cell off the grid, which callers must test.
Vec2 GameController::PositionToCell(Vector2 worldPos) const {
    const float localY = worldPos.y - MapY();
    const int r = engine::math::RoundToInt((GameDefine::MAP_TOP - MapY() - localY) / GameDefine::ROW_HEIGHT);
    const float shift = (r % 2 != 0) ? 1.0f : 0.5f;
    const int c = engine::math::RoundToInt(worldPos.x - shift - fixMapX + GameDefine::MAP_LEFT);
    return {r, c};
}

// The filler cell that ends an odd row is never free. An Air bubble counts as free here, yet
// Insert refuses any cell that holds a bubble, so Air has to be removed before something is placed
// there.
bool GameController::IsFreeCell(int r, int c) const {
    if (!InGrid(r, c)) return false;
    if (r % 2 != 0 && c == col - 1) return false;
    const Bubble* b = grid[Index(r)][Index(c)];
    return !b || b->type == BubbleType::Air;
}

// ---- placement ----------------------------------------------------------------------------------------

void GameController::Insert(int r, int c, int ID, bool isCheckTop, bool& insertSuccess, bool forceNewBall) {
    // Builds a record without an item and passes it to the full version below.
    MapBubbleData cell;
    cell.bID = ID;
    cell.item = 0;
    cell.isValid = true;
    Insert(r, c, cell, isCheckTop, insertSuccess, forceNewBall);
}

void GameController::Insert(int r, int c, const MapBubbleData& mbData, bool /*isCheckTop*/, bool& insertSuccess,
                            bool forceNewBall) {
    // Cleared first, so each early return reports failure; it turns true at the very end.
    insertSuccess = false;
    if (!bubbleManager) return;
    if (!InGrid(r, c)) {
        engine::Log::Error("Insert outside the grid: (" + std::to_string(r) + ", " + std::to_string(c) + ")");
        return;
    }
    const BubbleData record = bubbleManager->GetBubbleData(mbData.bID);
    const ItemData itemRecord = bubbleManager->GetItemData(mbData.item);
    const Vector2 placed = GetLocalPos(record.type, r, c);

    // Tests just the bubble's own cell. SetRefBubble later writes the reference cells without
    // looking at what they hold, so those must be free beforehand.
    if (Bubble* old = grid[Index(r)][Index(c)]) {
        engine::Log::Warning("Have Bug : " + std::string(ToString(record.type)) + "-------------------" +
                             std::string(ToString(old->type)));
        return;
    }

    Bubble* bubble = PoolObj::instance ? PoolObj::instance->GetBubbleAs<Bubble>(record.ID, forceNewBall) : nullptr;
    // Nothing has been written to the grid yet, so a failure here leaves the board as it was.
    if (!bubble) {
        engine::Log::Error("Insert: the bubble pool gave no bubble for ID " + std::to_string(record.ID));
        return;
    }
    // The pool hands out the record it was asked for; the board still makes sure, since a
    // bubble showing another record would play by the wrong rules.
    if (bubble->bData.ID != record.ID || bubble->bData.Key() != record.Key()) bubble->SetSpriteData(record);
    engine::Transform& root = BoardRoot();
    if (bubble->transform().parent() != &root) bubble->transform().SetParent(&root, false);
    // The cell is filled before the kind's hook and SetRefBubble run; the latter reads the bubble
    // back from this very cell.
    grid[Index(r)][Index(c)] = bubble;
    gridPath[Index(r)][Index(c)] = false;
    bubble->cellID = mbData.bID;

    BoardContext board = Context();
    // The hook gets r and c as arguments because the bubble's own row and col are assigned further
    // down and may still be those of an earlier use.
    KindOf(bubble->bData.type).placed(board, *bubble, r, c);

    // A bubble object comes back from the pool with empty item slots.
    DetachItem(*bubble, false);
    DetachItem(*bubble, true);
    if (itemRecord.type != ItemType::None) AttachItem(*bubble, itemRecord);
    kinds.Reindex(*bubble);

    if (record.rotation != 0) bubble->SetRotation(static_cast<float>(record.rotation));
    SetRefBubble(record.type, r, c);
    if (!record.animClip.empty()) AttachRecordAnimation(*bubble);

    // Uses the averaged position worked out at the top, so a multi-cell bubble is centred over its
    // cells.
    bubble->SetLocalPos(placed);
    bubble->row = r;
    bubble->col = c;
    bubble->SetActive(true);
    bubble->status = BubbleStatus::Active;
    bubble->SetLayer(bubbleManager->GetBubbleLayer(record.layer));
    bubble->allowForce = record.allowForce;
    bubble->SetBubbleType(record.type);
    insertSuccess = true;
}

// Makes each reference cell point to the bubble in (r, c), which must already be in the grid. From
// then on a walk over the grid meets that bubble once per cell, so code that must act once per
// bubble needs IsMain or a duplicate check. DeleteRefBubble undoes this on removal.
void GameController::SetRefBubble(BubbleType type, int r, int c) {
    Bubble* bubble = At(r, c);
    for (const Vec2& ref : MathUtils::GetRef(type, r, c)) {
        // Both bounds: a reference row below the last grid row exists as well as a column beside it.
        if (InGrid(ref.R, ref.C)) grid[Index(ref.R)][Index(ref.C)] = bubble;
    }
}

// ---- grid queries ----------------------------------------------------------------------------------------

bool GameController::IsEmptyRow(int r) const {
    // Rows outside the grid count as empty, so callers may ask one past either end.
    if (r < 0 || r >= row) return true;
    const auto& cells = grid[Index(r)];
    return std::all_of(cells.begin(), cells.end(), [](const Bubble* b) { return b == nullptr; });
}

// Searches upwards from minRow, so anything below that row is not seen. Returns -1 for an empty
// column as well as for one outside the grid.
int GameController::GetLastRowHaveBubbleAtCol(int column) const {
    if (column < 0 || column >= col) return -1;
    for (int r = std::min(minRow, row - 1); r >= 0; --r) {
        if (grid[Index(r)][Index(column)]) return r;
    }
    return -1;
}

// Counts filled cells, not bubbles: one that covers three cells adds 3.
int GameController::GetRemainBubbleCount() const {
    int count = 0;
    for (const auto& cells : grid) {
        count += static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const Bubble* b) { return b; }));
    }
    return count;
}

// Looks at the neighbours alone; whether (r, c) itself is filled makes no difference.
bool GameController::IsAloneBubble(int r, int c) const {
    bool alone = true;
    ForEachNeighbour(r, c, [&](int nr, int nc, int) {
        if (grid[Index(nr)][Index(nc)]) alone = false;
    });
    return alone;
}

// Colour bubbles do not count even when they are also special; null entries are skipped.
bool GameController::CheckNearHasBubbleSpecial(const std::vector<Bubble*>& listNear) const {
    return std::any_of(listNear.begin(), listNear.end(), [](const Bubble* b) {
        return b && MathUtils::IsSpecialBubble(b->type) && !MathUtils::IsColorBubble(b->type);
    });
}

// A multi-cell bubble can touch the cell on several sides but is listed once. With
// includePreDeactive, bubbles in preDeactiveBubbles are matched by their own row and col, so one
// that no longer stands in the grid can still be found.
std::vector<Bubble*> GameController::GetListBubblesNearCell(Vec2 cell, bool includePreDeactive) const {
    std::vector<Bubble*> near;
    auto addOnce = [&](Bubble* b) {
        if (b && std::find(near.begin(), near.end(), b) == near.end()) near.push_back(b);
    };
    ForEachNeighbour(cell.R, cell.C, [&](int nr, int nc, int) {
        addOnce(grid[Index(nr)][Index(nc)]);
        if (!includePreDeactive) return;
        for (Bubble* pre : preDeactiveBubbles) {
            if (pre && pre->row == nr && pre->col == nc) addOnce(pre);
        }
    });
    return near;
}

// Marks what it returns as visited and stamps it with idHandle, so a bubble comes back from one
// call only until ClearVisited runs. The flag also keeps a multi-cell bubble from being listed
// twice.
std::vector<Bubble*> GameController::GetListBubblesNearCell(Vec2 cell, int idHandle) const {
    std::vector<Bubble*> near;
    ForEachNeighbour(cell.R, cell.C, [&](int nr, int nc, int) {
        Bubble* b = grid[Index(nr)][Index(nc)];
        if (!b || b->visited) return;
        b->visited = true;
        b->idHandle = idHandle;
        near.push_back(b);
    });
    return near;
}

// Reaches just the bubbles in the grid; one already taken out keeps its marks.
void GameController::ClearVisited() {
    for (const auto& cells : grid) {
        for (Bubble* b : cells) {
            if (!b) continue;
            b->visited = false;
            b->idHandle = 0;
            b->inFlashList = false;
        }
    }
}

// Stops at row 0 while the board is short. If MAX_BOTTOM_ROW were 10, a minRow of 14 would give 4
// and a minRow of 6 would give 0.
int GameController::VisibleTopRow() const { return std::max(0, minRow - GameDefine::MAX_BOTTOM_ROW); }

void GameController::CheckColorsAvailable() {
    bubbleColors.fill(0);
    // minRow can be past the end of the grid, so it is capped to a valid row.
    const int last = std::min(minRow, row - 1);
    for (int r = VisibleTopRow(); r <= last; ++r) {
        for (const Bubble* b : grid[Index(r)]) {
            if (!b || !MathUtils::IsColorBubble(b->type)) continue;
            const int colour = static_cast<int>(b->bData.color);
            if (colour >= 0 && colour < kRealColorCount) ++bubbleColors[Index(colour)];
        }
    }
}

// Wider than CheckColorsAvailable: any bubble with a colour counts here, whatever its type.
// Colours come in the order they are first met, from the top visible row down.
std::vector<BubbleColor> GameController::GetColorBubbleInMap() const {
    std::vector<BubbleColor> colours;
    const int last = std::min(minRow, row - 1);
    for (int r = VisibleTopRow(); r <= last; ++r) {
        for (const Bubble* b : grid[Index(r)]) {
            if (!b || b->bData.color == BubbleColor::None) continue;
            if (std::find(colours.begin(), colours.end(), b->bData.color) == colours.end()) {
                colours.push_back(b->bData.color);
            }
        }
    }
    return colours;
}

// Takes the next scripted colour off the list; -1 means the script names none. A bad entry is used
// up too: {2, -5, 1} gives 2, then -1 with a warning, then 1.
int GameController::GetNextShootBubbleID() {
    while (!shootBubbleVector.empty()) {
        const int colour = shootBubbleVector.front();
        shootBubbleVector.erase(shootBubbleVector.begin());
        if (colour >= 0 && colour < kRealColorCount) return colour;
        engine::Log::Warning("Level " + std::to_string(mapID) + ": scripted shot colour " + std::to_string(colour) +
                             " is not a colour; the shot is chosen freely");
        return -1;
    }
    return -1;
}

// ---- growth and the lowest row -------------------------------------------------------------------------------

void GameController::CheckExtendGrid() {
    // Adds at most one row per call, and just when the last one is occupied, so there is an empty
    // row below the bubbles again.
    if (row <= 0 || IsEmptyRow(row - 1)) return;
    MathUtils::AddBottomRow(row, col, grid, gridPath, localPos, fixMapX, MapY());
}

// The view's row limit less the rows down to the lowest occupied one. If the limit were 12, a grid
// of 15 rows with the last two empty would give -3 + 2 = -1, one row too many; an empty grid gives
// the full limit.
int GameController::GetSpaceToMove() const {
    int space = GameDefine::MAX_BOTTOM_VIEW_ROW - row;
    for (int r = row - 1; r >= 0 && IsEmptyRow(r); --r) ++space;
    return space;
}

void GameController::CheckSpace() {
    // Stays 0 when the whole board is empty.
    int lowest = 0;
    for (int r = row - 1; r >= 0; --r) {
        if (!IsEmptyRow(r)) {
            lowest = r;
            break;
        }
    }
    // OnWaypointChange lowers minRow as the target climbs, even with bubbles left further down.
    // Without this line the view would be sent back to them: minRow 12 and lowest 15 keep 12 and
    // report no move.
    if (GameManager::eMode == ModeGame::HelpGhostBuddied && minRow > 8 && minRow < lowest) lowest = minRow;
    // Has to come before minRow is updated, or the difference would be 0. Going from 12 to 9
    // reports 3; a lower new row reports a negative number.
    if (links.addSpaceMove) links.addSpaceMove(minRow - lowest);
    minRow = lowest;
}

}  // namespace hexpop
