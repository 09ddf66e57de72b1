// The cost of the specials that act by themselves, on a full board: a star sending its
// bees to every bubble of its colour on screen while ten arrows shoot their rows. Headless
// frames do not sleep, so the time is the CPU the effect costs, without its timed waits.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "bench/BenchBoard.h"
#include "engine/core/Log.h"
#include "tests/board/BoardTestSupport.h"

namespace {

constexpr int kRows = 14;
constexpr int kArrows = 10;
constexpr int kArrowLeftBlue = 1310;
constexpr int kRedStar = 1361;

// Full rows of Normal bubbles in five colours; an arrow in column 5 of the first ten
// rows and a red star under them.
std::string SpecialsLevel() {
    return benchboard::FullLevel(kRows, [](int r, int c) {
        if (c == 5 && r < kArrows) return kArrowLeftBlue + (c + 2 * r) % 5;
        if (c == 5 && r == kRows - 1) return kRedStar;
        return -1;
    });
}

void Burst(hexpop::GameController& board, int r, int c) {
    if (hexpop::Bubble* b = board.At(r, c)) {
        b->Effect(false, 0);
        board.RemoveBubble(r, c, true);
    }
}

void BM_StarAndTenArrowsOnAFullBoard(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const std::string level = SpecialsLevel();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        boardtest::BoardScene scene;
        scene.Build("special bench", [&](hexpop::GameController& board) {
            board.levelSource = [level](int, std::string* why) { return hexpop::MapLoader::ParseMap(level, "bench", why); };
        });
        hexpop::GameController& board = *scene.board;
        state.ResumeTiming();

        Burst(board, kRows - 1, 5);
        for (int r = 0; r < kArrows; ++r) Burst(board, r, 5);
        frames = 0;
        while ((board.onHandleStarBubble > 0 || board.onUpdateArrowBubble) && frames < 600) {
            engine::Runtime::RunFrames(1);
            ++frames;
        }
        benchmark::DoNotOptimize(board.GetRemainBubbleCount());
        state.PauseTiming();
        scene.board = nullptr;
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StarAndTenArrowsOnAFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
