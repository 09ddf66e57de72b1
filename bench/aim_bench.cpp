// Aim preview cost: Bullet::PreCheckTarget (trajectory with its probes, cell snapping, the
// landing marker and the aiming dots) on a full board of 11 x 14 bubbles, over a fan of aims;
// and the bot's prediction of a shot's outcome.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "autoplay/ShotPredictor.h"
#include "engine/core/Log.h"
#include "tests/shooter/ShooterTestScene.h"

namespace {

std::vector<std::string> FullBoard(int rows) {
    const std::string colours = "BRYGPUW";
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        int cols = r % 2 == 0 ? 11 : 10;
        for (int c = 0; c < cols; ++c) line += colours[static_cast<size_t>((r * 3 + c) % 7)];
        out.push_back(line);
    }
    return out;
}

void BM_PreCheckTargetFullBoard(benchmark::State& state) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    shootertest::ShooterScene scene;
    scene.Build(shootertest::LevelText(FullBoard(14), 30));
    std::vector<engine::Vector2> aims;
    for (int i = 0; i < 64; ++i) {
        float degrees = 12.0f + 156.0f * static_cast<float>(i) / 63.0f;
        aims.push_back({std::cos(degrees * engine::math::kDeg2Rad), std::sin(degrees * engine::math::kDeg2Rad)});
    }
    size_t i = 0;
    size_t points = 0;
    for (auto _ : state) {
        scene.bullet->PreCheckTarget(aims[i++ % aims.size()]);
        points += scene.bullet->LastTrajectory().path.size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["bounce_points_per_call"] =
        benchmark::Counter(static_cast<double>(points), benchmark::Counter::kAvgIterations);
    engine::Log::SetSink(nullptr);
}
BENCHMARK(BM_PreCheckTargetFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The bot's try-out of a turn: one prediction per landing cell along the lowest row of a
// full board of colours with a special every few cells, the way a plan sees it.

autoplay::BoardSnapshot SpecialBoard(int rows) {
    using hexpop::BubbleColor;
    using hexpop::BubbleType;
    constexpr BubbleType kSpecials[] = {BubbleType::Flash, BubbleType::Fire, BubbleType::Bomb, BubbleType::Volcano,
                                        BubbleType::Artist, BubbleType::Meteor};
    autoplay::BoardSnapshot board(rows + 2, 11);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < (r % 2 == 0 ? 11 : 10); ++c) {
            const int k = r * 11 + c;
            if (k % 9 == 4) {
                board.Set(r, c, kSpecials[(k / 9) % 6], BubbleColor::None);
            } else {
                board.Set(r, c, BubbleType::Normal, static_cast<BubbleColor>((r * 3 + c) % 5));
            }
        }
    }
    return board;
}

void BM_PredictEveryLandingCell(benchmark::State& state) {
    const autoplay::BoardSnapshot board = SpecialBoard(14);
    size_t burst = 0;
    for (auto _ : state) {
        for (int c = 0; c < 11; ++c) {
            burst += static_cast<size_t>(autoplay::ShotPredictor::Predict(board, {14, c}, hexpop::BubbleColor::Red).burst);
        }
        benchmark::DoNotOptimize(burst);
    }
}
BENCHMARK(BM_PredictEveryLandingCell)->Unit(benchmark::kMicrosecond);

}  // namespace
