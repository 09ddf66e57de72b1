#pragma once
#include <vector>

#include "board/kinds/KindIndex.h"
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

private:
    GameController& board_;
};

}  // namespace hexpop
