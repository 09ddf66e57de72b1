#pragma once
// The active specials, which fire when the shot reaches them: Flash, Star, Volcano,
// Fire, Bomb, Artist, Meteor.
#include <vector>

#include "board/kinds/KindRow.h"

namespace hexpop::special_kind {

// The chain of specials reached from the shot, in firing order, each with its wave.
std::vector<Bubble*> ActivateSpecialChain(BoardContext&, const std::vector<Bubble*>& listNear,
                                          BubbleColor bulletColor, bool& shootSuccess);
// The handler of the special's kind.
void RunSpecialHandler(BoardContext&, Bubble& special, BubbleColor bulletColor);
// Flash: the burst along its lines.
void FlashBubbleHandle(BoardContext&, int r, int c);

inline constexpr BubbleKindRow Special(BubbleType type, const char* name) {
    return {.type = type, .name = name, .special = true};
}
inline constexpr BubbleKindRow kFlash = Special(BubbleType::Flash, "Flash");
inline constexpr BubbleKindRow kVolcano = Special(BubbleType::Volcano, "Volcano");
inline constexpr BubbleKindRow kFire = Special(BubbleType::Fire, "Fire");
inline constexpr BubbleKindRow kBomb = Special(BubbleType::Bomb, "Bomb");
inline constexpr BubbleKindRow kArtist = Special(BubbleType::Artist, "Artist");
inline constexpr BubbleKindRow kMeteor = Special(BubbleType::Meteor, "Meteor");

}  // namespace hexpop::special_kind
