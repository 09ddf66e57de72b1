// The cost of the specials that act by themselves, on a full board: a star sending its
// bees to every bubble of its colour on screen while ten arrows shoot their rows. Headless
// frames do not sleep, so the time is the CPU the effect costs, without its timed waits.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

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
    std::ostringstream out;
    out << R"({"id": 1, "steps_num": 30, "level_mode": 3, "shoot_bubble_vector": [], )"
        << R"("target_scores": [1, 2, 3], "bubbles": [)";
    bool first = true;
    for (int r = 0; r < kRows; ++r) {
        const int cols = r % 2 == 0 ? 11 : 10;
        for (int c = 0; c < cols; ++c) {
            int id = (c + 2 * r) % 5;
            if (c == 5 && r < kArrows) id = kArrowLeftBlue + id;
            if (c == 5 && r == kRows - 1) id = kRedStar;
            out << (first ? "" : ", ") << R"({"id": )" << id << R"(, "x": )" << c << R"(, "y": )" << r + 1
                << R"(, "item": 0, "random_gift_id": 0})";
            first = false;
        }
    }
    out << "]}";
    return out.str();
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
