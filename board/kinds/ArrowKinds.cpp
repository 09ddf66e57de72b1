#include "board/kinds/ArrowKinds.h"

#include <array>
#include <vector>

#include "board/Item.h"
#include "bubble/Bubble.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace hexpop::arrow_kind {

namespace {
struct Crossbow {
    BubbleType type;
    float angle;
};
// In the order a turning arrow draws from.
constexpr std::array<Crossbow, 4> kCrossbows{{{BubbleType::ArrowLeft, 90.0f},
                                              {BubbleType::ArrowLeftTop, 30.0f},
                                              {BubbleType::ArrowRight, -90.0f},
                                              {BubbleType::ArrowRightTop, -30.0f}}};
}  // namespace

float CrossbowAngle(BubbleType type) {
    for (const Crossbow& c : kCrossbows) {
        if (c.type == type) return c.angle;
    }
    return 0.0f;
}

void TurnToAnotherArrow(Bubble& arrow) {
    if (Item::IsIce(arrow.staticItem)) return;
    std::vector<BubbleType> others;
    for (const Crossbow& c : kCrossbows) {
        if (c.type != arrow.type) others.push_back(c.type);
    }
    const BubbleType next = others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
    arrow.type = next;
    arrow.bData.type = next;
    if (arrow.childObject) engine::Tweens::LocalRotate(arrow.childObject->transform(), CrossbowAngle(next), 0.5f);
    arrow.PlaySound("Eff_ArrowRotate");
}

void UpdateArrowBubbles(BoardContext&) {
    // Filled by the arrow bubbles: their turn.
}

}  // namespace hexpop::arrow_kind
