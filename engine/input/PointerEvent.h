#pragma once
#include "engine/core/Vector.h"

namespace engine {

enum class PointerEventType { Down, Move, Up, Cancel };

// A raw event from a backend or a script. position is in screen pixels with y up
// (origin bottom-left); backends with y down convert with Input::FromTopLeft.
struct PointerEvent {
    PointerEventType type = PointerEventType::Move;
    Vector2 position;
    int fingerId = 0;
};

}  // namespace engine
