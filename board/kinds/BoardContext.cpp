/*
 * Carries the requests of the bubble kinds to the GameController. The context holds nothing but a
 * reference to it, so copies kept in routines and callbacks act on the same board. Many methods
 * pass straight through; others fix some arguments, check the grid first or tolerate a missing
 * link. Effects that take time are counted in the controller: a start raises the count, the
 * matching end lowers it, and a forgotten end leaves the count raised.
 */
#include "board/kinds/BoardContext.h"

#include <algorithm>

#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/Bubble.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameState.h"
#include "presentation/CameraController.h"
#include "presentation/EffectController.h"
#include "presentation/PoolObj.h"

namespace hexpop {

bool BoardContext::InGrid(int r, int c) const { return board_.InGrid(r, c); }
Bubble* BoardContext::At(int r, int c) const { return board_.At(r, c); }
int BoardContext::Rows() const { return board_.row; }
int BoardContext::Columns() const { return board_.col; }

void BoardContext::SetPathFree(int r, int c, bool free) {
    // The grid check must come first: a negative row or column would turn into a huge index in the
    // cast.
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

// Const covers only the context itself; board_ is a reference, so a const method may still call
// board functions that change the board.
void BoardContext::ShowEffect(BubbleType type, BubbleColor color, engine::Vector2 pos) const {
    board_.ShowEffect(type, color, pos);
}

void BoardContext::PlaySound(TypeAudio audio) const { board_.PlaySound(audio); }

BubbleManager* BoardContext::Catalogue() const { return board_.bubbleManager; }
PoolObj* BoardContext::Pool() const { return PoolObj::instance; }
const BoardLinks& BoardContext::Links() const { return board_.links; }

int BoardContext::MinRow() const { return board_.minRow; }
int BoardContext::VisibleTopRow() const { return board_.VisibleTopRow(); }
int BoardContext::LastRowWithBubbleAt(int column) const { return board_.GetLastRowHaveBubbleAtCol(column); }

void BoardContext::CheckSpaceAndGrow() {
    board_.CheckSpace();
    board_.CheckExtendGrid();
}
engine::Transform& BoardContext::BoardRoot() { return board_.BoardRoot(); }
engine::LifeWatch BoardContext::Life() const { return board_.Watch(); }
void BoardContext::AddExclamation(int bubbles) { board_.exclamationBubbleCount += bubbles; }

void BoardContext::StarRoutineStarted() { ++board_.onHandleStarBubble; }
// Clamped at zero, so a surplus end cannot drive the count negative and cancel out a later start.
void BoardContext::StarRoutineEnded() { board_.onHandleStarBubble = std::max(0, board_.onHandleStarBubble - 1); }

// Arrows overlap: the flag stays up until the last one's shot is over.
void BoardContext::ArrowShotStarted() {
    ++board_.arrowsShooting;
    board_.onUpdateArrowBubble = true;
}
void BoardContext::ArrowShotEnded() {
    // With two arrows the count goes 1, 2; the first end leaves 1 and the flag stays true, the
    // second leaves 0 and clears it.
    board_.arrowsShooting = std::max(0, board_.arrowsShooting - 1);
    board_.onUpdateArrowBubble = board_.arrowsShooting > 0;
}

void BoardContext::RocketBuddyCollected() { board_.onCollectRocketBuddy = true; }
void BoardContext::MissileLaunched() { ++board_.missilesInFlight; }
void BoardContext::MissileLanded() { board_.missilesInFlight = std::max(0, board_.missilesInFlight - 1); }
bool BoardContext::TurnRunning() const { return GameState::GetStateIngame() != StateIngame::Free; }
bool BoardContext::MiceTurning() const { return board_.onUpdateRotMouse; }

std::vector<Bubble*> BoardContext::RocketGroup(Vec2 cell, const BubbleData& record) {
    return board_.CheckedRocketSimilarBubbles(cell, record);
}

void BoardContext::ForcedMatch(Vec2 cell, const BubbleData& record) {
    // The outcome is dropped here, so callers cannot tell whether the match found anything.
    bool success = false;
    board_.CheckSimilarBubbles(cell, record, success, true, false);
}

// Differs from Insert only in the last flag. The result comes back through the out parameter,
// which starts as false.
bool BoardContext::InsertNew(int r, int c, int ID) {
    bool inserted = false;
    board_.Insert(r, c, ID, false, inserted, true);
    return inserted;
}

void BoardContext::ActiveSpecialBubble(BubbleType type, int r, int c) { board_.ActiveSpecialBubble(type, r, c); }
void BoardContext::CheckAloneBubble(Vec2 cell) { board_.CheckAloneBubble(cell); }

// The grid grows in either case, but while the turn's target is flying the space check and the
// scroll are left out. The scroll also needs the moveMap link to be set.
void BoardContext::SettleOutsideTurn() {
    board_.CheckExtendGrid();
    if (board_.isTurnTargetFlying) return;
    board_.CheckSpace();
    if (board_.links.moveMap) board_.links.moveMap();
}

void BoardContext::Vacate(Bubble& bubble) { board_.VacateCell(bubble); }

void BoardContext::SendToGoal(engine::Object* flyer, engine::Vector3 from, bool bellCat) {
    // A cat takes its own way only when that link is set; otherwise it flies to the goal like the
    // others.
    if (bellCat && board_.links.collectBellCat) {
        board_.links.collectBellCat(flyer, from);
        return;
    }
    board_.SendToGoal(flyer, from);
}

}  // namespace hexpop

// ---- area effects of the specials ----------------------------------------------------------------------------

namespace hexpop {

engine::Vector3 BoardContext::WorldPos(int r, int c) const {
    const engine::Vector2 p = board_.GetWorldPos(r, c);
    return {p.x, p.y, 0.0f};
}

void BoardContext::BurstAndRemove(Bubble& bubble) {
    // The cell is saved before Effect runs, so the removal does not depend on what the effect
    // leaves in the bubble's row and column.
    const int r = bubble.row;
    const int c = bubble.col;
    if (board_.At(r, c) != &bubble) return;
    bubble.Effect(false, 0);
    board_.RemoveBubble(r, c, true);
}

void BoardContext::RequestTurnEnd(Vec2 cell) {
    if (!board_.finishedShoot) board_.StartCoroutine(board_.FinishShoot(0.0f, cell));
}

void BoardContext::After(float seconds, std::function<void()> callback) {
    engine::Tweens::DelayedCall(board_, seconds, std::move(callback));
}

void BoardContext::SpecialEffectStarted() { ++board_.onSpecialEffects; }
void BoardContext::SpecialEffectEnded() {
    if (board_.onSpecialEffects > 0) --board_.onSpecialEffects;
}
int BoardContext::RunningSpecialEffects() const { return board_.onSpecialEffects; }

void BoardContext::ShakeCamera() const {
    ObjectInstanceManager* registry = ObjectInstanceManager::Get();
    // Without a registry or a camera controller the shake is simply left out.
    if (registry && registry->cameraController) registry->cameraController->ShakeCamera();
}

void BoardContext::ShowDarkBackground(bool show) const {
    ObjectInstanceManager* registry = ObjectInstanceManager::Get();
    if (!registry || !registry->effectController) return;
    if (show) {
        registry->effectController->ShowBGEffect();
    } else {
        registry->effectController->HideBGEffect();
    }
}

const BubbleData& BoardContext::ShotData() const { return board_.shotData; }
bool BoardContext::ShootSucceeded() const { return board_.shootSuccess; }

namespace {
// Empty cells and colourless bubbles add nothing. The linear search keeps the order of first
// sight: red, blue, red gives red, blue.
void AddDistinct(std::vector<BubbleColor>& colours, const Bubble* b) {
    if (!b || b->bData.color == BubbleColor::None) return;
    if (std::find(colours.begin(), colours.end(), b->bData.color) == colours.end()) colours.push_back(b->bData.color);
}
}  // namespace

std::vector<BubbleColor> BoardContext::ColoursInVisibleRows() const { return board_.GetColorBubbleInMap(); }

std::vector<BubbleColor> BoardContext::ColoursOnBoard() const {
    std::vector<BubbleColor> colours;
    // minRow can lie past the grid, so it is capped at the last row: minRow 12 with 10 rows scans
    // rows 0 to 9. A negative minRow scans nothing and gives an empty list.
    const int last = std::min(board_.minRow, board_.row - 1);
    for (int r = 0; r <= last; ++r) {
        for (int c = 0; c < board_.col; ++c) AddDistinct(colours, board_.At(r, c));
    }
    return colours;
}

}  // namespace hexpop
