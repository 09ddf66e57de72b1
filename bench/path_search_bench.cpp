// The flying target's search on a 30-row board, as the worker runs it: the flood from
// the target under the field and the choice of the highest reachable cell. Also the
// main thread's share: copying the board into the search request.
#include <benchmark/benchmark.h>

#include "board/PathSearch.h"

namespace {

using namespace hexpop::path_search;

// 30 rows of 11 cells: a winding channel of free cells through a full field, the way a
// HelpGhostBuddied level looks after some play, with the target in the empty bottom row.
HighestPathRequest ThirtyRowBoard() {
    HighestPathRequest request;
    const int rows = 31, cols = 11;
    request.map = SearchMap(rows, cols);
    for (int r = 0; r < rows; ++r) {
        const int channel = 2 + (r / 3) % 7;  // drifts left and right every few rows
        for (int c = 0; c < cols; ++c) {
            const bool lastOfOdd = r % 2 != 0 && c == cols - 1;
            const bool free = r == rows - 1 || c == channel || c == channel + 1 || (r % 5 == 0 && c > 6);
            request.map.SetOccupied({r, c}, !free && !lastOfOdd);
            request.map.SetWalkable({r, c}, free && !lastOfOdd);
        }
    }
    request.start = {rows - 1, cols / 2};
    return request;
}

void BM_FindHighestPath30Rows(benchmark::State& state) {
    const HighestPathRequest request = ThirtyRowBoard();
    for (auto _ : state) {
        HighestPath found = FindHighestPath(request);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindHighestPath30Rows)->Unit(benchmark::kMicrosecond);

void BM_FindHighestPathOpen30Rows(benchmark::State& state) {
    HighestPathRequest request = ThirtyRowBoard();
    for (auto& w : request.map.walkable) w = 1;
    for (auto& o : request.map.occupied) o = 0;
    for (auto _ : state) {
        HighestPath found = FindHighestPath(request);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindHighestPathOpen30Rows)->Unit(benchmark::kMicrosecond);

void BM_CopyBoardIntoRequest(benchmark::State& state) {
    const HighestPathRequest source = ThirtyRowBoard();
    for (auto _ : state) {
        HighestPathRequest copy;
        copy.map = SearchMap(source.map.rows, source.map.cols);
        for (int r = 0; r < source.map.rows; ++r)
            for (int c = 0; c < source.map.cols; ++c) {
                copy.map.SetWalkable({r, c}, source.map.Walkable({r, c}));
                copy.map.SetOccupied({r, c}, source.map.Occupied({r, c}));
            }
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyBoardIntoRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
