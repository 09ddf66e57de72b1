// The cost of a turn that sets off a chain of ten specials on a full board: every
// frame from the shot's arrival to the end of the turn, as CPU time (the game's clock
// steps a fixed 1/60 s per frame, so the timed waits cost nothing but those frames).
// Also counts the burst-effect copies made after the pool was prepared: a turn should
// reuse the prepared ones.
#include <benchmark/benchmark.h>

#include "bench/BenchBoard.h"
#include "foundation/GameState.h"
#include "presentation/EffectController.h"
#include "presentation/SpecialEffectPrefab.h"

using namespace hexpop;

namespace {

constexpr int kRows = 14;
constexpr int kBombID = 111;

// The last row (odd, ten cells) is ten Bombs side by side, each in the blast of the next.
std::string ChainLevel() {
    return benchboard::FullLevel(kRows, [](int r, int) { return r == kRows - 1 ? kBombID : -1; });
}

// Every copy lives under the controller, shown or idle.
long long BurstCopies(const EffectController& effects) { return effects.transform().childCount(); }

void BM_ChainOfTenBombs_FullBoard(benchmark::State& state) {
    benchboard::BoardOnly scene(ChainLevel());
    EffectController* effects = nullptr;
    const auto withEffects = [&](GameController& board, PoolObj& pool, ObjectInstanceManager& registry) {
        pool.listInputObj = SpecialEffectPrefab::PoolSetUps(engine::SceneManager::TemplateScene());
        effects = engine::Object::Create("EffectController")->AddComponent<EffectController>();
        effects->bubbleManager = &scene.catalogue();
        effects->gameCtr = &board;
        registry.effectController = effects;
        board.links.showEffect = [&effects](BubbleType type, BubbleColor colour, engine::Vector2 at) {
            effects->ShowEffect(BubbleKey{type, colour}, at);
        };
    };
    const BubbleData shot = scene.catalogue().GetBubbleData(BubbleKey{BubbleType::Normal, BubbleColor::Pink});
    int frames = 0;
    long long copiesMade = 0;
    int bombsLeft = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameController& board = scene.Build(withEffects);
        const long long prepared = BurstCopies(*effects);
        GameState::SetState(StateIngame::Wait);
        state.ResumeTiming();
        // The shot lands beside the first Bomb; the turn runs to its end.
        board.InsertBullet(BulletType::Normal, Vec2(kRows, 0), shot, {0, 1}, {});
        for (frames = 0; GameState::GetStateIngame() != StateIngame::Free && frames < 1200; ++frames) {
            engine::Runtime::RunFrames(1);
        }
        state.PauseTiming();
        copiesMade = BurstCopies(*effects) - prepared;
        bombsLeft = 0;
        for (int c = 0; c < board.col; ++c) bombsLeft += board.At(kRows - 1, c) != nullptr;
        engine::Runtime::Reset();
        state.ResumeTiming();
    }
    state.counters["frames_per_turn"] = frames;
    state.counters["burst_copies_made"] = static_cast<double>(copiesMade);
    state.counters["bombs_left"] = bombsLeft;  // 0: the whole chain fired
}
BENCHMARK(BM_ChainOfTenBombs_FullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
