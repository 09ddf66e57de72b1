#pragma once

namespace engine {

// Where a block of text sits against its reference point or rectangle.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class HorizontalAlignment { Left, Center, Right };

// 0, 0.5 or 1 across (left to right) and up (bottom to top).
constexpr float AnchorX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
constexpr float AnchorY(TextAnchor a) { return 1.0f - static_cast<int>(a) / 3 * 0.5f; }
constexpr HorizontalAlignment LineAlignment(TextAnchor a) { return static_cast<HorizontalAlignment>(static_cast<int>(a) % 3); }

}  // namespace engine
