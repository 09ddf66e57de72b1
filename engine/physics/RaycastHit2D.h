#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Collider2D;

// Result of a ray cast; false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast distance

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
