#pragma once
#include <functional>
#include <vector>

namespace engine {

// The frame loop. Engine modules (input, physics, tweens, rendering, the main-thread
// queue) plug in at their phase; the order of one frame is:
//   BeforeInput -> Input -> fixed steps (Physics, then FixedUpdate) at 50 Hz -> Starts, Update ->
//   routines -> Tweens (delayed calls, tweens) -> LateUpdate -> Render ->
//   end-of-frame routines -> EndOfFrame (main-thread queue) -> destroys, scene switch.
class Runtime {
public:
    // BeforeInput is for scripted input sources that feed the input queue.
    enum class Phase { BeforeInput, Input, Physics, Tweens, Render, EndOfFrame, Count };
    using Hook = std::function<void()>;

    // Returns an id for RemoveHook.
    static int AddHook(Phase phase, Hook hook);
    static void RemoveHook(int id);

    // Runs one frame that lasted `unscaledDelta` real seconds.
    static void Frame(double unscaledDelta);
    // Headless: n frames of exactly 1/60 s.
    static void RunFrames(int n);
    static constexpr double kHeadlessFrame = 1.0 / 60.0;
    // Real-time frames are clamped so a stall never makes a huge step.
    static constexpr double kMaxFrame = 0.1;

    // Unloads every scene, drops routines, and resets the clock; hooks stay.
    static void Reset();
};

}  // namespace engine
