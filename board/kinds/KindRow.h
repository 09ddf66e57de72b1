#pragma once
#include <cstdint>

#include "foundation/BubbleData.h"
#include "foundation/GameEnums.h"
#include "foundation/Vec2.h"

namespace hexpop {

class Bubble;
class BoardContext;
class Item;

// The lists the board keeps of the bubbles of a kind (or carrying an item) that have a
// rule of their own. One index holds them all (KindIndex).
enum class KindList : std::uint8_t {
    None,
    TimePoison,
    Spit,
    AddStep5,
    Arrow,
    Hang7,
    RotMouse,
    Mirror,
    Plaster,
    BombPoison,
    Sky,
    Gold,
    ChangeBubble2,
    CreateBubble,
    Frog,
    Switch,
    Crab,
    Grass,
    Count,
};

// What the breaking shell of a bubble leaves behind: the bubble it turns into.
struct BreakResult {
    BubbleType type = BubbleType::Normal;
    BubbleColor color = BubbleColor::None;
};

// The plain bubble's behaviour, used by every row that does not say otherwise.
namespace plain_kind {
void Placed(BoardContext&, Bubble&, int r, int c);
void SwitchedTo(BoardContext&, Bubble&);
void SwitchedFrom(BoardContext&, Bubble&);
void Leaving(BoardContext&, Bubble&, int r, int c);
void NeighbourHit(BoardContext&, Bubble& self, Vec2 shotCell);
void NeighbourMatch(BoardContext&, Bubble& self);
BreakResult BreaksInto(BoardContext&, const Bubble&);
// Sound, burst picture of its own kind and colour, back to the pool.
void Burst(Bubble&);
// Burst under another kind's picture (chained area effects).
void BurstAs(Bubble&, BubbleType kind, BubbleColor colour);
}  // namespace plain_kind

// Everything the board needs to know about one bubble kind: what it is (flags) and
// what it does at each point of its life (hooks). One row per BubbleType, gathered in
// KindTable.cpp; each family of kinds under board/kinds/ holds its rows and hooks.
struct BubbleKindRow {
    BubbleType type = BubbleType::None;
    const char* name = "Unknown";
    KindList list = KindList::None;  // the per-kind list it is tracked in, if any

    bool colour = false;           // carries a colour that matches (IsColorBubble)
    bool normalColour = false;     // keeps the board from being finished while it stands
    bool rainbowTarget = false;    // the rainbow booster can pick it
    bool special = false;          // fires its own handler when the shot reaches it
    bool breaksToBubble = false;   // a burst beside it breaks it into another bubble
    bool multiCell = false;        // spans several cells (GetRef)
    bool countsForGoal = false;    // a buddy the FreeTheBuddies goal counts; freed as it falls
    bool freedAtBoardEnd = false;  // freed when the board is finished; plastering it loses the level
    bool blocksBoardEnd = false;   // while one stands the board is not finished
    bool holdsItself = false;      // an anchor: holds itself and what hangs from it
    bool lockedBySwitch = false;   // an "off" switch on it keeps its shell from breaking
    bool keepsChildOnSwitch = false;  // keeps its child object when switched in place
    bool leavesByItself = false;   // with its kind component, it jumps out instead of falling
    bool burstsOnFloor = false;    // a falling one bursts on the floor instead of bouncing

    // Placed on the grid by Insert.
    void (*placed)(BoardContext&, Bubble&, int r, int c) = plain_kind::Placed;
    // Became this kind in place (SwitchItem).
    void (*switchedTo)(BoardContext&, Bubble&) = plain_kind::SwitchedTo;
    // Stops being this kind in place (SwitchItem): a shell breaking shows it.
    void (*switchedFrom)(BoardContext&, Bubble&) = plain_kind::SwitchedFrom;
    // Leaves the grid (RemoveBubble), before its cells are freed.
    void (*leaving)(BoardContext&, Bubble&, int r, int c) = plain_kind::Leaving;
    // A shot landed beside it.
    void (*neighbourHit)(BoardContext&, Bubble& self, Vec2 shotCell) = plain_kind::NeighbourHit;
    // A matched group burst beside it.
    void (*neighbourMatch)(BoardContext&, Bubble& self) = plain_kind::NeighbourMatch;
    // What it turns into when a burst beside it breaks it (breaksToBubble kinds).
    BreakResult (*breaksInto)(BoardContext&, const Bubble&) = plain_kind::BreaksInto;
    // Bursts (Bubble::Effect), after its items have left.
    void (*burst)(Bubble&) = plain_kind::Burst;
    // Bursts under another kind's picture (Bubble::EffectWithSpecificType).
    void (*burstAs)(Bubble&, BubbleType kind, BubbleColor colour) = plain_kind::BurstAs;
};

// What an item does by default: nothing of its own when put on a bubble, and it goes
// back to the pool with its bubble.
namespace plain_item {
void Attached(Bubble&, Item&);
void Leaves(Bubble&, Item&);
}  // namespace plain_item

// One row per ItemType.
struct ItemKindRow {
    ItemType type = ItemType::None;
    const char* name = "Unknown";
    KindList list = KindList::None;  // the list of the bubbles carrying it
    bool moving = false;             // sits in the moving slot (bat, frog, crab)
    bool resolvedAtBuild = false;    // only in level files: building the level picks a concrete item

    // Put on a bubble (AttachItem).
    void (*attached)(Bubble&, Item&) = plain_item::Attached;
    // Its bubble bursts or falls (Bubble::CheckRemoveItem): a creature leaves on its own.
    void (*leaves)(Bubble&, Item&) = plain_item::Leaves;
};

}  // namespace hexpop
