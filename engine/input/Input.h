#pragma once
#include "engine/core/Vector.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"

namespace engine {

// The pointer as the game sees it during one frame. Backends and scripts queue raw
// events at any time; Poll, once at the start of every frame, turns them into this
// frame's state. Positions are screen pixels with y up (origin bottom-left).
//
// Every press and release is seen by the game: per finger, Poll applies at most one
// press and one release per frame, and only in that order. A press and release queued
// in the same frame (a quick tap) report the press this frame and the release the next;
// whatever was queued after a deferred event waits with it.
//
// The primary pointer (mouse button 0) is the finger that went down while no other was
// down. A cancelled touch releases the button too, so that every press ends with an up.
class Input {
public:
    static void QueuePointerEvent(const PointerEvent& event);
    static void Poll();

    static bool GetMouseButtonDown(int button);  // pressed this frame
    static bool GetMouseButton(int button);      // down this frame (including the press frame)
    static bool GetMouseButtonUp(int button);    // released this frame
    static Vector2 MousePosition();

    // Fingers down this frame, plus those that ended this frame (phase Ended/Canceled).
    static int TouchCount();
    static Touch GetTouch(int index);  // out of range: a Touch with fingerId -1

    // For backends whose y axis points down.
    static void SetScreenHeight(int height);
    static int ScreenHeight();
    static Vector2 FromTopLeft(Vector2 topLeftPixels);

    // A UI element that took this frame's pointer marks it so the game ignores it.
    static void ConsumePointer();
    static bool IsPointerConsumed();

    // Forgets all pointer state and queued events (tests, backend restart); keeps the screen height.
    static void Reset();
};

}  // namespace engine
