#include "engine/backend/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::Clock::time_point FramePacer::NextDue(Clock::time_point due, Clock::time_point now, int fps) {
    if (fps <= 0) return now;
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    Clock::time_point next = due + period;
    // More than a frame behind: start again from now rather than rushing to catch up.
    return next + period < now ? now : next;
}

void FramePacer::Wait(int fps) {
    Clock::time_point now = Clock::now();
    due_ = started_ ? NextDue(due_, now, fps) : NextDue(now, now, fps);
    started_ = true;
    if (due_ > now) std::this_thread::sleep_until(due_);
}

}  // namespace engine
