#pragma once
// The items a bubble carries: bats, frogs, switches, ice (cobweb), crabs and grass.
// Their rules: ItemKinds.cpp (leaving, switches, cobweb), BatItem.cpp, FrogItem.cpp,
// CrabItems.cpp, GrassItem.cpp.
#include <optional>
#include <vector>

#include "board/kinds/KindRow.h"
#include "engine/core/Vector.h"

namespace hexpop::item_kind {

// ---- bats ----------------------------------------------------------------------------
// Each loose bubble carrying a bat is flown to a new hanging place; one with nowhere to
// go falls with its bat.
void SendBatsToNewCells(BoardContext&, const std::vector<Bubble*>& looseBats);
// A free cell hanging under a bubble of the band, away from the flying target; none on
// a board without one.
std::optional<Vec2> GetRandomGridEmptyOnScreen(BoardContext&);

// ---- frogs -----------------------------------------------------------------------------
void UpdateFrogBubbles(BoardContext&);
struct FrogSpot {
    Vec2 cell;
    bool newBubble = false;  // an empty cell: a new bubble grows there for the frog
};
// Where a frog jumps: an empty cell under a bubble, else a bubble without a moving item.
std::optional<FrogSpot> GetRandomGridEmptyForFrog(BoardContext&);

// ---- switches and the cobweb ---------------------------------------------------------
void UpdateSwitchBubble(BoardContext&);
// The cobweb of an Ice item plays `clip` once at the bubble ("Appear" as a crab spins
// it, "Disappear" as it breaks), then goes back to the pool.
void PlayCobweb(Bubble&, const char* clip);
void PlayCobwebDisappear(Bubble&);

// ---- crabs -----------------------------------------------------------------------------
void UpdateCrabBubbles(BoardContext&);
// The bubble the crab on `bubble` walks to (its kind and walking way may change), or
// null when it stays.
Bubble* FindNewGridForCrab(BoardContext&, Bubble& bubble, Item& crab);
bool CanCrabNormalMove(BoardContext&, const Bubble* bubble);
bool CanCrabEmptyMove(BoardContext&, const Bubble* bubble);

// ---- grass -----------------------------------------------------------------------------
// The grass of the board comes to life once the board is built.
void InitListGrassBubble(BoardContext&);

// ---- leaving with the bubble -------------------------------------------------------------
// A creature item leaves its bubble for the board's root and travels to `to` (world),
// hopping `jumpPower` high when above 0, then goes back to the pool.
void ItemLeavesBoard(Bubble& bubble, Item& item, engine::Vector3 to, float seconds, float jumpPower);
void SwitchAttached(Bubble&, Item&);
void CreatureAttached(Bubble&, Item&);
void CrabAttached(Bubble&, Item&);
void FrogLeaves(Bubble&, Item&);
void CrabLeaves(Bubble&, Item&);
void BatLeaves(Bubble&, Item&);
void GrassLeaves(Bubble&, Item&);

inline constexpr ItemKindRow kNone{.type = ItemType::None, .name = "None"};
inline constexpr ItemKindRow kBat{.type = ItemType::Bat, .name = "Bat", .moving = true,
                                  .attached = CreatureAttached, .leaves = BatLeaves};
inline constexpr ItemKindRow kFrog{.type = ItemType::Frog, .name = "Frog", .list = KindList::Frog, .moving = true,
                                   .attached = CreatureAttached, .leaves = FrogLeaves};
inline constexpr ItemKindRow kSwitchOff{.type = ItemType::SwitchOff, .name = "SwitchOff", .list = KindList::Switch,
                                        .attached = SwitchAttached};
inline constexpr ItemKindRow kSwitchOn{.type = ItemType::SwitchOn, .name = "SwitchOn", .list = KindList::Switch,
                                       .attached = SwitchAttached};
inline constexpr ItemKindRow kRandomSwitch{.type = ItemType::RandomSwitch, .name = "RandomSwitch",
                                           .resolvedAtBuild = true};
inline constexpr ItemKindRow kIce{.type = ItemType::Ice, .name = "Ice"};
inline constexpr ItemKindRow kCrab1{.type = ItemType::CrabType_1, .name = "CrabType_1", .list = KindList::Crab,
                                    .moving = true, .attached = CrabAttached, .leaves = CrabLeaves};
inline constexpr ItemKindRow kCrab2{.type = ItemType::CrabType_2, .name = "CrabType_2", .list = KindList::Crab,
                                    .moving = true, .attached = CrabAttached, .leaves = CrabLeaves};
inline constexpr ItemKindRow kCrab3{.type = ItemType::CrabType_3, .name = "CrabType_3", .list = KindList::Crab,
                                    .moving = true, .attached = CrabAttached, .leaves = CrabLeaves};
inline constexpr ItemKindRow kRandomCrab{.type = ItemType::RadnomCrab, .name = "RadnomCrab", .moving = true,
                                         .resolvedAtBuild = true};
inline constexpr ItemKindRow kGrass{.type = ItemType::Grass, .name = "Grass", .list = KindList::Grass,
                                    .leaves = GrassLeaves};

}  // namespace hexpop::item_kind
