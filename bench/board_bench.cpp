// Costs of the board's side of aiming (point probes and cell snapping on a full board)
// and of building a tall level's board.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/GameController.h"
#include "board/Item.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/Bubble.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameDefine.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"
#include "presentation/PoolObj.h"
#include "shooter/Trajectory.h"
#include "bench/BenchBoard.h"

using namespace hexpop;

namespace {

// Points spread over the board and the space below it, fixed for every run.
std::vector<engine::Vector2> ProbePoints(const GameController& board, float belowRows) {
    std::vector<engine::Vector2> points;
    engine::Random::InitState(11);
    const float bottom = board.GetWorldPos(board.row - 1, 0).y - belowRows * GameDefine::ROW_HEIGHT;
    const float top = GameDefine::MAP_TOP;
    for (int i = 0; i < 1024; ++i) {
        points.push_back({engine::Random::Range(0.5f, 10.5f), engine::Random::Range(bottom, top)});
    }
    return points;
}

void BM_CheckPos_Full11x14(benchmark::State& state) {
    benchboard::BoardOnly scene(benchboard::FullLevel(14));
    GameController& board = scene.Build();
    const auto points = ProbePoints(board, 4.0f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.CheckPos(points[i++ & 1023]));
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_CheckPos_Full11x14);

void BM_GetFreeGridInRadius_Full11x14(benchmark::State& state) {
    benchboard::BoardOnly scene(benchboard::FullLevel(14));
    GameController& board = scene.Build();
    // Where shots end: at the underside of the full field.
    std::vector<engine::Vector2> ends;
    const float y = board.GetWorldPos(board.row - 1, 0).y + 0.3f;
    for (int i = 0; i < 1024; ++i) ends.push_back({0.5f + 10.0f * static_cast<float>(i) / 1023.0f, y});
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.GetFreeGridInRadius(ends[i++ & 1023]));
    }
    engine::Runtime::Reset();
}
BENCHMARK(BM_GetFreeGridInRadius_Full11x14);

// The board's share of one aim preview: every probe of a wall-bouncing path up into the
// full field (the path stepping itself included) and the snapping of its end point.
void BM_AimPreviewBoardPart_Full11x14(benchmark::State& state) {
    benchboard::BoardOnly scene(benchboard::FullLevel(14));
    GameController& board = scene.Build();
    TrajectoryBounds bounds;
    bounds.mapTop = GameDefine::MAP_TOP;
    const engine::Vector2 launch(5.5f, -2.5f);
    std::vector<engine::Vector2> directions;
    for (int i = 0; i < 64; ++i) {
        const float a = (15.0f + 150.0f * static_cast<float>(i) / 63.0f) * engine::math::kDeg2Rad;
        directions.push_back({std::cos(a), std::sin(a)});
    }
    TrajectoryResult result;
    std::size_t i = 0;
    std::int64_t probes = 0;
    for (auto _ : state) {
        Trajectory::NextStep(launch, directions[i++ & 63], bounds,
                             [&](engine::Vector2 p) {
                                 ++probes;
                                 return board.CheckPos(p);
                             },
                             result);
        if (board.IsHaveNearCell(result.end)) benchmark::DoNotOptimize(board.GetFreeGridInRadius(result.end));
    }
    state.counters["probes_per_preview"] =
        benchmark::Counter(static_cast<double>(probes) / static_cast<double>(state.iterations()));
    engine::Runtime::Reset();
}
BENCHMARK(BM_AimPreviewBoardPart_Full11x14);

void BM_BuildBoard_30Rows(benchmark::State& state) {
    benchboard::BoardOnly scene(benchboard::FullLevel(30));
    for (auto _ : state) {
        GameController& board = scene.Build();
        benchmark::DoNotOptimize(board.GetRemainBubbleCount());
        state.PauseTiming();
        engine::Runtime::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildBoard_30Rows)->Unit(benchmark::kMillisecond);

}  // namespace
