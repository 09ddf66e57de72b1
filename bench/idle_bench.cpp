// CPU used by a real window over two seconds of wall time: a running game against a
// stopped one (time scale 0, as under the pause popup) that nobody touches. The idle
// frame cap should bring the second close to nothing.
//   idle_bench            (needs a display; SDL_VIDEODRIVER=dummy or xvfb-run works)
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "engine/backend/Platform.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RunWindow(benchmark::State& state, float timeScale) {
    engine::Runtime::Reset();
    engine::SceneManager::Register("IdleBench", [](engine::Scene&) {
        for (int i = 0; i < 200; ++i) engine::Object::Create("object");
    });
    engine::PlatformSettings settings;
    settings.mode = engine::BackendMode::Window;
    settings.windowWidth = 360;
    settings.windowHeight = 640;
    auto platform = engine::Platform::Open(settings);
    if (!platform) {
        state.SkipWithError("no window could be opened");
        return;
    }
    engine::SceneManager::LoadScene("IdleBench");
    engine::Time::SetTargetFrameRate(60);
    // Past the untouched time after which a stopped game counts as idle.
    auto settle = std::chrono::steady_clock::now() + std::chrono::duration<double>(engine::Platform::kIdleAfterSeconds + 0.2);
    while (std::chrono::steady_clock::now() < settle) platform->RunFrame();
    engine::Time::SetTimeScale(timeScale);
    for (auto _ : state) {
        double cpu0 = ProcessCpuSeconds();
        auto wall0 = std::chrono::steady_clock::now();
        int frames = 0;
        while (std::chrono::steady_clock::now() - wall0 < std::chrono::seconds(2)) frames += platform->RunFrame() ? 1 : 0;
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        state.counters["cpu_percent"] = 100.0 * (ProcessCpuSeconds() - cpu0) / wall;
        state.counters["fps"] = frames / wall;
    }
    engine::Time::SetTimeScale(1.0f);
    platform.reset();
    engine::Runtime::Reset();
}

void BM_WindowRunning(benchmark::State& state) { RunWindow(state, 1.0f); }
void BM_WindowStoppedAndUntouched(benchmark::State& state) { RunWindow(state, 0.0f); }

BENCHMARK(BM_WindowRunning)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowStoppedAndUntouched)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
