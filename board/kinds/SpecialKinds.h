#pragma once
// The active specials, which fire when the shot reaches them: Flash, Star, Volcano,
// Fire, Bomb, Artist, Meteor. This file holds what they share: the chain that collects
// them wave by wave from the shot, the dispatch to each kind's handler, the way a
// rocket, arrow or meteor sets one off, and their flying effect objects.
#include <vector>

#include "board/kinds/KindRow.h"
#include "engine/core/Vector.h"
#include "presentation/PoolItem.h"

namespace engine {
class Object;
}

namespace hexpop::special_kind {

// The chain of specials reached from the shot, in firing order, each with its wave in
// `idHandle`. Every bubble it takes is marked visited, so it enters the chain once.
std::vector<Bubble*> ActivateSpecialChain(BoardContext&, const std::vector<Bubble*>& listNear,
                                          BubbleColor bulletColor, bool& shootSuccess);
// The handler of the special's kind, when the chain reaches its turn.
void RunSpecialHandler(BoardContext&, Bubble& special, BubbleColor bulletColor);
// A special reached by a rocket, an arrow or a meteor: Flash and Artist only burst,
// Volcano rains on a random colour, Fire, Bomb and Meteor fire; others stay.
void ActiveSpecialBubble(BoardContext&, BubbleType bubbleType, int r, int c);
// Every bubble of row r not yet visited, left to right, marked as taken by a Flash.
std::vector<Bubble*> GetListFlashBubble(BoardContext&, int r, int idHandle);
// Whether the special stands where the board lets it act (not above the visible band).
bool CanAct(const BoardContext&, const Bubble& special);

// A pooled effect object at a world position, parented to the board; nullptr when the
// scene has no pool of that kind (the rule runs all the same, only unseen).
engine::Object* TakeFlyer(BoardContext&, PoolItem kind, engine::Vector3 at);
// Stops its tweens and gives it back to the pool; nullptr does nothing.
void ReturnFlyer(engine::Object* flyer);

inline constexpr BubbleKindRow Special(BubbleType type, const char* name) {
    return {.type = type, .name = name, .special = true};
}
inline constexpr BubbleKindRow kFlash = Special(BubbleType::Flash, "Flash");
inline constexpr BubbleKindRow kFire = Special(BubbleType::Fire, "Fire");
inline constexpr BubbleKindRow kBomb = Special(BubbleType::Bomb, "Bomb");
inline constexpr BubbleKindRow kArtist = Special(BubbleType::Artist, "Artist");

}  // namespace hexpop::special_kind

// The specials whose rows need their own hooks live in their own family files.
#include "board/kinds/MeteorKind.h"   // IWYU pragma: export
#include "board/kinds/VolcanoKind.h"  // IWYU pragma: export
