#pragma once
#include <chrono>

namespace engine {

// Holds a window's frames to a target rate on the monotonic clock: after each frame it
// sleeps until the next frame is due. A late frame moves the schedule instead of being
// followed by a burst of catch-up frames; vsync that already holds the rate makes the
// sleeps zero.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the frame after one due at `due` should start, seen at `now`; fps <= 0 means
    // "at once".
    static Clock::time_point NextDue(Clock::time_point due, Clock::time_point now, int fps);

    // Sleeps until the next frame is due at `fps`.
    void Wait(int fps);
    // Forgets the schedule (after a pause): the next frame is due at once.
    void Reset() { started_ = false; }

private:
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace engine
