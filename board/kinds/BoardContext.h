#pragma once
#include <vector>

#include "board/kinds/KindIndex.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "foundation/BubbleData.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace hexpop {

class Bubble;
class BubbleManager;
class GameController;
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

    // ---- catalogue, pools, links ----
    BubbleManager* Catalogue() const;
    PoolObj* Pool() const;
    const BoardLinks& Links() const;

    // ---- the turn, for the kinds that act once per shot or per turn ----
    // The rows the board treats as on screen start here; per-turn kinds above them wait.
    int VisibleTopRow() const;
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

private:
    GameController& board_;
};

}  // namespace hexpop
