// The level map with all 3300 levels open: one frame while the map scrolls (the game's
// work: input, scrolling, spawning and recycling buttons and chapters, the draw list),
// the same frame drawn by the offscreen renderer at 720 x 1280, and opening the scene.
// Targets: a frame at most 2 ms of CPU, opening at most 100 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/EngineModules.h"
#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "foundation/StaticState.h"
#include "levelmap/LevelSelectButtonSpawner.h"
#include "levelmap/LevelSelectController.h"
#include "scenes/SceneRegistry.h"

namespace {

// Every level won: the limits span the whole map.
void OpenWholeMap() {
    engine::Runtime::Reset();
    hexpop::ResetAllStaticState();
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
    engine::Resources::SetRoot(HEXPOP_SOURCE_RESOURCES);
    engine::AudioSystem::SetDeviceAllowed(false);
    engine::InstallEngineModules();
    hexpop::RegisterGameScenes();
    hexpop::PlayerData::SetBestLevelFinish(3299);
    hexpop::PlayerData::SetCurrentLevel(3300);
    for (int level = 1; level <= 3299; ++level) hexpop::PlayerData::SetNumberRemainBubbles(level, level % 8);
    engine::SceneManager::LoadScene(hexpop::GameManager::SCENE_SELECTMAP);
    engine::Runtime::RunFrames(2);
}

// Scrolls at a brisk 40 units a second, back and forth over the whole map.
struct Scroller {
    float y = 10;
    float step = 40.0f / 60.0f;
    void Next() {
        auto* controller = hexpop::LevelSelectController::Instance;
        if (y + step > controller->maxY || y + step < controller->minY) step = -step;
        y += step;
        controller->SetPosition(0, y);
    }
};

void BM_MapFrameScrolling(benchmark::State& state) {
    OpenWholeMap();
    Scroller scroll;
    for (auto _ : state) {
        scroll.Next();
        engine::Runtime::Frame(engine::Runtime::kHeadlessFrame);
    }
    state.counters["buttons"] = static_cast<double>(hexpop::LevelSelectButtonSpawner::Instance->activeButtonList.size());
    state.counters["chapters"] = static_cast<double>(hexpop::LevelSelectButtonSpawner::Instance->activeChapterList.size());
    engine::Runtime::Reset();
}
BENCHMARK(BM_MapFrameScrolling)->Unit(benchmark::kMicrosecond);

void BM_MapFrameScrollingDrawnOffscreen(benchmark::State& state) {
    OpenWholeMap();
    auto backend = engine::OffscreenBackend::Create(720, 1280);
    engine::RenderSystem::RenderFrame(*backend);  // decoding and uploads out of the way
    Scroller scroll;
    for (auto _ : state) {
        scroll.Next();
        engine::Runtime::Frame(engine::Runtime::kHeadlessFrame);
        engine::RenderSystem::RenderFrame(*backend);
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_MapFrameScrollingDrawnOffscreen)->Unit(benchmark::kMillisecond);

void BM_OpenMapScene(benchmark::State& state) {
    OpenWholeMap();  // sprites decoded once, as on the second visit of a run
    for (auto _ : state) {
        engine::SceneManager::LoadScene(hexpop::GameManager::SCENE_SELECTMAP);
        engine::Runtime::RunFrames(1);
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_OpenMapScene)->Unit(benchmark::kMillisecond);

// The first visit of a run: every map sprite is read from its file and decoded, and the
// first frame is drawn.
void BM_OpenMapSceneFirstTime(benchmark::State& state) {
    OpenWholeMap();
    auto backend = engine::OffscreenBackend::Create(720, 1280);
    for (auto _ : state) {
        engine::Runtime::Reset();
        engine::SpriteLibrary::Clear();
        engine::SceneManager::LoadScene(hexpop::GameManager::SCENE_SELECTMAP);
        engine::Runtime::RunFrames(1);
        if (state.range(0)) engine::RenderSystem::RenderFrame(*backend);
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_OpenMapSceneFirstTime)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
