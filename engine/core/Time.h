#pragma once

namespace engine {

// The frame clock. The frame loop writes it; everything else reads it.
class Time {
public:
    static float deltaTime();          // scaled seconds of this frame
    static float unscaledDeltaTime();  // real seconds of this frame (fixed 1/60 headless)
    static double time();              // scaled seconds since start
    static double unscaledTime();      // unscaled seconds since start
    static double realtimeSinceStartup();
    static float fixedDeltaTime();     // physics step, 0.02 s
    static double fixedTime();
    static int frameCount();

    static float timeScale();
    static void SetTimeScale(float scale);

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Frame loop only.
    static void BeginFrame(double unscaledDelta);
    static void AdvanceFixed();
    static void SetInFixedStep(bool inFixed);
    static void Reset();
};

}  // namespace engine
