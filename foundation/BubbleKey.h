#pragma once
#include <compare>
#include <string>

#include "foundation/EnumNames.h"
#include "foundation/GameEnums.h"

namespace hexpop {

// A (kind, colour) pair: how the game names a bubble variant when it has no ID at hand.
struct BubbleKey {
    BubbleType type = BubbleType::Normal;
    BubbleColor color = BubbleColor::Blue;

    constexpr auto operator<=>(const BubbleKey&) const = default;

    std::string ToText() const {
        return "(" + std::string(ToString(type)) + ", " + std::string(ToString(color)) + ")";
    }
};

}  // namespace hexpop
