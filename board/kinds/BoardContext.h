#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "board/kinds/KindIndex.h"
#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "foundation/BubbleData.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace hexpop {

class Bubble;
class BubbleManager;
class GameController;
class Item;
class PoolObj;
struct BoardLinks;

// What a kind's rules may reach of the board: the grid and its queries, the ways in and
// out of it, routines, effects and sounds, the pools and the links. The kinds see this
// instead of the whole GameController, so a kind cannot lean on board internals.
class BoardContext {
public:
    explicit BoardContext(GameController& board) : board_(board) {}

    // ---- the grid ----
    bool InGrid(int r, int c) const;
    Bubble* At(int r, int c) const;
    int Rows() const;
    int Columns() const;
    // Marks a cell as walkable (free) or not for the flying target.
    void SetPathFree(int r, int c, bool free);
    std::vector<Bubble*> Near(Vec2 cell) const;
    KindIndex& Kinds();
    const KindIndex& Kinds() const;

    // ---- in and out ----
    bool Insert(int r, int c, int ID);
    void RemoveBubble(int r, int c);
    void SwitchItem(int r, int c, BubbleType newType, BubbleColor newColor, ItemType itemType, bool removeItem);

    // ---- routines, effects, sounds ----
    void StartRoutine(engine::Routine routine);
    void ShowEffect(BubbleType type, BubbleColor color, engine::Vector2 pos) const;
    void PlaySound(TypeAudio audio) const;

    // ---- area effects of the specials ----
    engine::Vector3 WorldPos(int r, int c) const;
    // Bursts a bubble on the grid and takes it out (nothing when `bubble` no longer
    // stands at its own cell).
    void BurstAndRemove(Bubble& bubble);
    // Asks for the turn end; nothing when one is already running.
    void RequestTurnEnd(Vec2 cell);
    // Runs `callback` after `seconds` of real time, owned by the board: it dies with it.
    void After(float seconds, std::function<void()> callback);
    // Counts a running special effect; the turn end waits until every one has ended.
    void SpecialEffectStarted();
    void SpecialEffectEnded();
    int RunningSpecialEffects() const;
    void ShakeCamera() const;
    void ShowDarkBackground(bool show) const;
    // The shot of the turn (kind and colour), the paint of an Artist.
    const BubbleData& ShotData() const;
    bool ShootSucceeded() const;
    // The colours of the bubbles in the visible rows, in scan order.
    std::vector<BubbleColor> ColoursInVisibleRows() const;
    // The colours of every bubble from the top row to the lowest one, in scan order.
    std::vector<BubbleColor> ColoursOnBoard() const;
    // The board itself, for the area lists of BubbleEffect, which walk it directly.
    GameController& Board() { return board_; }

    // ---- catalogue, pools, links ----
    BubbleManager* Catalogue() const;
    PoolObj* Pool() const;
    const BoardLinks& Links() const;

    // ---- the turn, for the kinds that act once per shot or per turn ----
    // The rows the board treats as on screen start here; per-turn kinds above them wait.
    bool InVisibleBand(int r) const;
    engine::Vector2 CellLocalPos(BubbleType type, int r, int c) const;
    // The catalogue colours still on the visible board (recounted).
    std::vector<BubbleColor> ColoursOnBoard();
    // Moves a bubble to an empty cell, sliding there in `slideTime` seconds.
    void MoveBubble(Bubble& bubble, Vec2 to, float slideTime);
    // Starts the turn resolution for the shot at `cell` (it runs once per turn).
    void FinishTurn(Vec2 cell);
    // The shot's mark for "matched nothing".
    void ShowNoMatch(Vec2 cell) const;
    // Changes the moves left by `delta`, shown flying from `from` when a launcher is there.
    void ChangeMoves(Bubble* from, int delta);
    void ChangeMovesByBombPoison(Bubble* from, int value, int showValue);
    Bubble*& LastBog();
    bool& PoisonStealing();   // the turn end waits while a time poison steals moves
    bool& SpitsPushing();     // ... while spit bubbles push their rows
    int& ShotTransforms();    // ... while a bog, bog2 or pollute is still taking the shot
    // Owner of the board's delayed calls and tweens.
    engine::Component& Owner();
    // The flying target's cell on a HelpGhostBuddied board; none otherwise.
    std::optional<Vec2> FlyingTargetCell() const;
    // ---- what the active specials need: the band on screen, the turn's flags, the
    // checks an effect runs when it lands, and the ways a buddy leaves for the goal ----
    int MinRow() const;
    int VisibleTopRow() const;
    int LastRowWithBubbleAt(int column) const;
    // After bubbles were added: the scroll the board still needs, and room below.
    void CheckSpaceAndGrow();
    engine::Transform& BoardRoot();
    // Outlives nothing: a callback held elsewhere checks it before it reaches the board.
    engine::LifeWatch Life() const;
    void AddExclamation(int bubbles);
    // The turn end waits while any of these runs.
    void StarRoutineStarted();
    void StarRoutineEnded();
    void ArrowShotStarted();
    void ArrowShotEnded();
    void RocketBuddyCollected();
    void MissileLaunched();
    void MissileLanded();
    bool TurnRunning() const;  // the in-game state is not Free
    bool MiceTurning() const;
    // The colour group a rocket aims at (marked visitedRocket), and the forced match it sets off.
    std::vector<Bubble*> RocketGroup(Vec2 cell, const BubbleData& record);
    void ForcedMatch(Vec2 cell, const BubbleData& record);
    // A forced insert of a new bubble object (bubbles that arrive from below).
    bool InsertNew(int r, int c, int ID);
    // Sets off a special reached by another's shot (Flash and Artist only burst).
    void ActiveSpecialBubble(BubbleType type, int r, int c);
    void CheckAloneBubble(Vec2 cell);
    // After an effect that ends outside a turn: grow the grid, scroll the board.
    void SettleOutsideTurn();
    // The buddy leaves its cell, its picture flies to the goal (the cat's own way for a cat).
    void Vacate(Bubble& bubble);
    void SendToGoal(engine::Object* flyer, engine::Vector3 from, bool bellCat);

    // ---- what the moving kinds and items read and move (BoardContext_Moves.cpp) ----
    bool InBand(const Bubble& bubble) const;
    bool ShotSucceeded() const;
    Vec2 LandingCell() const;
    ModeGame Mode() const;
    // The flying target's cell as the board keeps it, (-1, -1) when there is none
    // (FlyingTargetCell above also checks the mode and the grid).
    Vec2 FlyingTargetGrid() const;
    void SetFlyingTargetCell(Vec2 cell);
    // What draws the flying target (null without one).
    engine::Transform* FlyingTargetBody() const;
    int& LowestRowInTurn();
    // The turn end waits while these are set.
    void SetFrogsJumping(bool busy);
    void SetCrabsWalking(bool busy);
    void SetMiceTurning(bool busy);
    // A bubble leaves its cell (and reference cells) but stays on the board and in its
    // lists; PutInCell stores it in another. PutInCell refuses a cell outside the grid,
    // the unused last cell of an odd row, or one that is taken.
    void LiftFromCell(Bubble& bubble);
    bool PutInCell(Bubble& bubble, Vec2 cell);
    // A lifted bubble leaves the board for good: its kind's bookkeeping, then it falls.
    void DropLifted(Bubble& bubble);
    // An item taken off a bubble stays out of the pool (it is moved to another bubble);
    // the lists follow the bubbles' items.
    Item* TakeItem(Bubble& bubble, bool moving);
    void GiveItem(Bubble& bubble, Item& item);
    void AttachItem(Bubble& bubble, ItemType type);
    void CheckSpace();
    void SendBatsToNewCells(const std::vector<Bubble*>& looseBats);
    void RefreshHang7Bubbles(int topRow);
    // The bubble stops carrying a flower's leaf (the leaf breaks off).
    void LoseHang7Leaf(Bubble& leaf);

private:
    GameController& board_;
};

}  // namespace hexpop
