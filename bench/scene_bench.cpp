// The level scene: building MainGame for a 30-row level, and headless autoplay turns per
// second of wall time (every turn resolved through the real timed routines, 1/60 s frames).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "autoplay/Bot.h"
#include "autoplay/TurnReport.h"
#include "board/GameController.h"
#include "engine/backend/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "foundation/StaticState.h"
#include "scenes/MainGameScene.h"
#include "scenes/SceneRegistry.h"
#include "ui/UIInGameController.h"

namespace {

// A clear-the-board level of `rows` full rows of five colours.
std::string TallLevel(int rows) {
    const char* colours = "01234";
    std::ostringstream out;
    out << R"({"id": 930, "steps_num": 80, "level_mode": 3, "shoot_bubble_vector": [], )"
        << R"("target_scores": [1, 2, 3], "bubbles": [)";
    bool first = true;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < (r % 2 == 0 ? 11 : 10); ++c) {
            out << (first ? "" : ",") << R"({"id": )" << colours[(r * 7 + c * 3 + r * c) % 5] << R"(, "x": )" << c
                << R"(, "y": )" << r + 1 << "}";
            first = false;
        }
    }
    out << "]}";
    return out.str();
}

struct Quiet {
    Quiet() {
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    ~Quiet() { engine::Log::SetSink(nullptr); }
};

void Fresh() {
    engine::Runtime::Reset();
    hexpop::ResetAllStaticState();
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
    engine::InstallEngineModules();
    hexpop::RegisterGameScenes();
}

void BM_BuildMainGame30Rows(benchmark::State& state) {
    Quiet quiet;
    const std::string text = TallLevel(30);
    hexpop::MainGameScene::SetLevelSource(
        [&text](int, std::string* error) { return hexpop::MapLoader::ParseMap(text, "tall_30", error); });
    Fresh();
    // The first build loads the catalogue, fonts and pictures once for the whole run.
    engine::SceneManager::LoadScene("MainGame");
    engine::Runtime::RunFrames(1);
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        state.ResumeTiming();
        // Builder, every Awake and Start: the board is laid out and all 30 rows placed.
        engine::SceneManager::LoadScene("MainGame");
        engine::Runtime::RunFrames(1);
        benchmark::DoNotOptimize(engine::Object::FindObjectOfType<hexpop::GameController>());
    }
    hexpop::MainGameScene::SetLevelSource({});
    engine::Runtime::Reset();
}
BENCHMARK(BM_BuildMainGame30Rows)->Unit(benchmark::kMillisecond);

// A stream that counts the report's lines and keeps none.
class LineCounter : public std::streambuf {
public:
    int lines = 0;

protected:
    int overflow(int ch) override {
        if (ch == '\n') ++lines;
        return ch;
    }
};

void BM_AutoplayTurnsPerSecond(benchmark::State& state) {
    Quiet quiet;
    const int level = static_cast<int>(state.range(0));
    double turns = 0;
    double seconds = 0;
    int frames = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        engine::Random::InitState(seed++);
        LineCounter counter;
        std::ostream report(&counter);
        autoplay::TurnReport::Enable(report);
        autoplay::Bot::Attach();
        hexpop::PlayerData::SetCurrentLevel(level);
        engine::SceneManager::LoadScene("MainGame");
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        while (!autoplay::TurnReport::FinalWritten() && frames < 60 * 60 * 30) {
            engine::Runtime::RunFrames(1);
            ++frames;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        turns += counter.lines - 1;  // the last line is the final one
        state.PauseTiming();
        autoplay::Bot::Attach(false);
        autoplay::TurnReport::Disable();
        engine::Runtime::Reset();
        state.ResumeTiming();
    }
    state.counters["turns"] = turns;
    state.counters["turns_per_s"] = seconds > 0 ? turns / seconds : 0;
    state.counters["frames_per_turn"] = turns > 0 ? frames / turns : 0;
}
BENCHMARK(BM_AutoplayTurnsPerSecond)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
