#pragma once

namespace hexpop {

// A cell address of the board: R is the row from the top, C the column from the left.
struct Vec2 {
    int R = 0;
    int C = 0;

    constexpr Vec2() = default;
    constexpr Vec2(int r, int c) : R(r), C(c) {}
    constexpr bool operator==(const Vec2&) const = default;
};

}  // namespace hexpop
