#pragma once
// The items a bubble carries: bats, frogs, switches, ice (cobweb), crabs and grass.
#include <vector>

#include "board/kinds/KindRow.h"

namespace hexpop::item_kind {

// Each loose bubble carrying a bat is flown to a new cell.
void SendBatsToNewCells(BoardContext&, const std::vector<Bubble*>& looseBats);
// The cobweb of an Ice item: "Disappear" once, then back to the pool.
void PlayCobwebDisappear(Bubble&);
// The turn end: frogs jump, switches toggle, crabs walk.
void UpdateFrogBubbles(BoardContext&);
void UpdateSwitchBubble(BoardContext&);
void UpdateCrabBubbles(BoardContext&);

inline constexpr ItemKindRow kNone{.type = ItemType::None, .name = "None"};
inline constexpr ItemKindRow kBat{.type = ItemType::Bat, .name = "Bat", .moving = true};
inline constexpr ItemKindRow kFrog{.type = ItemType::Frog, .name = "Frog", .list = KindList::Frog, .moving = true};
inline constexpr ItemKindRow kSwitchOff{.type = ItemType::SwitchOff, .name = "SwitchOff", .list = KindList::Switch};
inline constexpr ItemKindRow kSwitchOn{.type = ItemType::SwitchOn, .name = "SwitchOn", .list = KindList::Switch};
inline constexpr ItemKindRow kRandomSwitch{.type = ItemType::RandomSwitch, .name = "RandomSwitch",
                                           .resolvedAtBuild = true};
inline constexpr ItemKindRow kIce{.type = ItemType::Ice, .name = "Ice"};
inline constexpr ItemKindRow kCrab1{.type = ItemType::CrabType_1, .name = "CrabType_1", .list = KindList::Crab,
                                    .moving = true};
inline constexpr ItemKindRow kCrab2{.type = ItemType::CrabType_2, .name = "CrabType_2", .list = KindList::Crab,
                                    .moving = true};
inline constexpr ItemKindRow kCrab3{.type = ItemType::CrabType_3, .name = "CrabType_3", .list = KindList::Crab,
                                    .moving = true};
inline constexpr ItemKindRow kRandomCrab{.type = ItemType::RadnomCrab, .name = "RadnomCrab", .moving = true,
                                         .resolvedAtBuild = true};
inline constexpr ItemKindRow kGrass{.type = ItemType::Grass, .name = "Grass", .list = KindList::Grass};

}  // namespace hexpop::item_kind
