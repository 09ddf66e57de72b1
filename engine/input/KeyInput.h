#pragma once

namespace engine {

// The few keys and the mouse wheel that scroll views, as the game sees them during one
// frame. Backends and scripts queue presses at any time; Poll, once per frame with the
// pointer, makes them this frame's state.
class KeyInput {
public:
    enum class Key { Up, Down, PageUp, PageDown, Home, Count };

    static void QueueKey(Key key);
    // Wheel notches: positive scrolls up (away from the user).
    static void QueueWheel(float notches);
    static void Poll();

    static bool GetKeyDown(Key key);  // pressed this frame
    static float WheelDelta();        // notches this frame

    static void Reset();
};

}  // namespace engine
