#pragma once

namespace engine {

// The mouse wheel as the game sees it during one frame. The backend queues notches at any
// time; Poll, once per frame with the pointer, makes them this frame's turn.
class MouseWheel {
public:
    // Positive turns away from the user (scrolls up).
    static void Queue(float notches);
    static void Poll();
    static float Notches();  // this frame
    static void Reset();
};

}  // namespace engine
