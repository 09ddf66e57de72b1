/*
 * Keeps one global clock with scaled, real and fixed-step time. BeginFrame advances the first two
 * once per frame; AdvanceFixed moves only fixed time, and while the in-fixed flag is set,
 * deltaTime and time answer with fixed-step values.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    // Totals are doubles so small frame steps still register after long runs.
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    int frame = 0;
    float scale = 1;
    int targetFps = 60;
    bool inFixed = false;
};
Clock g_clock;
constexpr float kFixedDelta = 0.02f;
}  // namespace

float Time::deltaTime() { return g_clock.inFixed ? kFixedDelta : g_clock.delta; }
float Time::unscaledDeltaTime() { return g_clock.unscaledDelta; }
double Time::time() { return g_clock.inFixed ? g_clock.fixedTime : g_clock.time; }
double Time::unscaledTime() { return g_clock.unscaledTime; }
double Time::realtimeSinceStartup() { return g_clock.unscaledTime; }
float Time::fixedDeltaTime() { return kFixedDelta; }
double Time::fixedTime() { return g_clock.fixedTime; }
int Time::frameCount() { return g_clock.frame; }
float Time::timeScale() { return g_clock.scale; }
// Zero freezes scaled time; a new scale counts from the next BeginFrame.
void Time::SetTimeScale(float scale) { g_clock.scale = scale < 0 ? 0 : scale; }
int Time::targetFrameRate() { return g_clock.targetFps; }
void Time::SetTargetFrameRate(int fps) { g_clock.targetFps = fps; }

void Time::BeginFrame(double unscaledDelta) {
    g_clock.unscaledDelta = static_cast<float>(unscaledDelta);
    // With 0.1 real seconds at scale 0.5, delta is 0.05 and unscaledDelta 0.1.
    g_clock.delta = static_cast<float>(unscaledDelta * g_clock.scale);
    g_clock.unscaledTime += unscaledDelta;
    g_clock.time += unscaledDelta * g_clock.scale;
    ++g_clock.frame;
}

void Time::AdvanceFixed() { g_clock.fixedTime += kFixedDelta; }
void Time::SetInFixedStep(bool inFixed) { g_clock.inFixed = inFixed; }
void Time::Reset() { g_clock = Clock{}; }

}  // namespace engine
