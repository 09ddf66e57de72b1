// The advert panel's cost per frame (update and software render of a 720 x 1280 screen):
// hidden it should cost nothing measurable; shown, it is one full-screen card.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/EngineModules.h"
#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "scenes/PersistentServices.h"
#include "services/Orvo_AdManager.h"
#include "ui/AdvertPanel.h"

namespace {

// Both benchmarks run this same setup and loop and differ only in whether the panel is opened
// first, so the gap between their times is what the shown panel costs.
void Frames(benchmark::State& state, bool shown) {
    engine::Runtime::Reset();
    engine::InstallEngineModules();
    engine::Resources::SetRoot(HEXPOP_SOURCE_RESOURCES);
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
    // The scene's builder is empty, which leaves little in the frame besides what EnsureAdverts
    // adds.
    engine::SceneManager::Register("Bench", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Bench");
    hexpop::PersistentServices::EnsureAdverts();
    // Start-up work happens in these two frames, outside the timed loop and before Instance is
    // used.
    engine::Runtime::RunFrames(2);
    // Opened once ahead of the loop, so the iterations time a panel that stays up, not its
    // opening.
    if (shown) hexpop::AdvertPanel::Instance->Show(hexpop::AdvertPanel::Kind::Rewarded, nullptr, nullptr);
    auto backend = engine::OffscreenBackend::Create(720, 1280);
    for (auto _ : state) {
        engine::Runtime::Frame(engine::Runtime::kHeadlessFrame);
        engine::RenderSystem::RenderFrame(*backend);
    }
    engine::Runtime::Reset();
}

void BM_FrameWithAdvertHidden(benchmark::State& state) { Frames(state, false); }
void BM_FrameWithAdvertShown(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_FrameWithAdvertHidden)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithAdvertShown)->Unit(benchmark::kMicrosecond);

}  // namespace
