// 10,000 suspended routines resumed in one frame; the target is at most 1 ms on one core.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {

constexpr int kRoutines = 10000;
// Must divide kRoutines evenly, since the host count is an integer division: 10000 / 10 gives 1000
// hosts.
constexpr int kRoutinesPerHost = 10;

class Ticker : public engine::Component {
public:
    long ticks = 0;
    // Never finishes, so the number of live routines stays the same through all iterations.
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::WaitFrame();
            ++ticks;
        }
    }
};

void BM_ResumeRoutines(benchmark::State& state) {
    engine::Runtime::Reset();
    for (int i = 0; i < kRoutines / kRoutinesPerHost; ++i) {
        auto* host = engine::Object::Create("host")->AddComponent<Ticker>();
        for (int r = 0; r < kRoutinesPerHost; ++r) host->StartCoroutine(host->EveryFrame());
    }
    // One untimed frame keeps first-frame work out of the measurement.
    engine::Runtime::RunFrames(1);
    const double dt = engine::Runtime::kHeadlessFrame;
    for (auto _ : state) {
        engine::Time::BeginFrame(dt);
        // Only the clock and the scheduler are stepped, not a whole RunFrames, so other per-frame
        // work stays out of the time.
        engine::RoutineScheduler::ResumeFrame();
    }
    state.counters["routines"] = static_cast<double>(engine::RoutineScheduler::Count());
    engine::Runtime::Reset();
}
BENCHMARK(BM_ResumeRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
