#include "board/PathSearch.h"

#include <algorithm>
#include <limits>

namespace hexpop::path_search {

namespace {

constexpr int kNone = -1;
// Cancellation is checked this often while cells are expanded.
constexpr int kCancelCheckEvery = 64;

bool Cancelled(const std::atomic<bool>* cancelled) {
    return cancelled && cancelled->load(std::memory_order_acquire);
}

// Breadth-first flood from `start` over walkable cells (every step costs the same, so
// this is the search with a zero distance estimate). Each cell enters the queue once.
// Stops early once `stopAt` is reached. Returns each reached cell's predecessor index
// (the start points at itself, unreached cells at kNone); empty when cancelled.
std::vector<int> Flood(const SearchMap& map, Vec2 start, std::optional<Vec2> stopAt,
                       const std::atomic<bool>* cancelled) {
    std::vector<int> from(map.walkable.size(), kNone);
    if (!map.InMap(start)) return from;
    std::vector<Vec2> queue;
    queue.reserve(map.walkable.size());
    from[map.Index(start)] = static_cast<int>(map.Index(start));
    queue.push_back(start);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        if (head % kCancelCheckEvery == 0 && Cancelled(cancelled)) return {};
        const Vec2 node = queue[head];
        if (stopAt && node == *stopAt) break;
        for (Vec2 next : Neighbours(map, node)) {
            if (!map.Walkable(next) || from[map.Index(next)] != kNone) continue;
            from[map.Index(next)] = static_cast<int>(map.Index(node));
            queue.push_back(next);
        }
    }
    return from;
}

// The steps from the flood's start to `target`, target last (start excluded).
std::vector<Vec2> Trace(const SearchMap& map, const std::vector<int>& from, Vec2 target) {
    std::vector<Vec2> path;
    if (from.empty() || !map.InMap(target)) return path;
    int at = static_cast<int>(map.Index(target));
    if (from[static_cast<std::size_t>(at)] == kNone) return path;
    while (from[static_cast<std::size_t>(at)] != at) {
        path.push_back({at / map.cols, at % map.cols});
        at = from[static_cast<std::size_t>(at)];
    }
    std::reverse(path.begin(), path.end());
    return path;
}

int CellsInRow(const SearchMap& map, int r) { return r % 2 != 0 ? map.cols - 1 : map.cols; }

}  // namespace

SearchMap::SearchMap(int rowCount, int colCount)
    : rows(std::max(0, rowCount)),
      cols(std::max(0, colCount)),
      walkable(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), 0),
      occupied(walkable.size(), 0) {}

std::vector<Vec2> Neighbours(const SearchMap& map, Vec2 node) {
    std::vector<Vec2> out;
    out.reserve(6);
    const bool oddRow = node.R % 2 != 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (dr == 0 && dc == 0) continue;
            // The two diagonals that are not hexagonal neighbours in this row's layout.
            if (dr != 0 && dc == (oddRow ? -1 : 1)) continue;
            const Vec2 next{node.R + dr, node.C + dc};
            if (map.InMap(next)) out.push_back(next);
        }
    }
    return out;
}

std::vector<Vec2> FindPath(const SearchMap& map, Vec2 start, Vec2 target, const std::atomic<bool>* cancelled) {
    if (!map.Walkable(target) || target == start) return {};
    return Trace(map, Flood(map, start, target, cancelled), target);
}

HighestPath FindHighestPath(const HighestPathRequest& request, const std::atomic<bool>* cancelled) {
    const SearchMap& map = request.map;
    const Vec2 start = request.start;
    HighestPath result{{}, start};
    if (!map.InMap(start)) return result;

    const std::vector<int> from = Flood(map, start, std::nullopt, cancelled);
    if (from.empty()) return result;  // cancelled

    // Rows below count only when the target has been pushed out of its cell: a shot
    // beside it in its row is no reason to give up height.
    int limit = request.lastShotInRow && map.Occupied(start) ? map.rows : start.R;
    bool accepted = false;
    for (int r = map.rows - 1; r >= 0; --r) {
        bool rowHasFreeCell = false;
        bool rowDone = false;
        for (int c = 0; c < CellsInRow(map, r); ++c) {
            const Vec2 cell{r, c};
            if (map.Occupied(cell)) continue;
            rowHasFreeCell = true;
            if (rowDone || r >= limit) continue;
            // In the target's own row a cell counts only once a bubble has taken the target's.
            if (r == start.R && !map.Occupied(start)) continue;
            std::vector<Vec2> path = Trace(map, from, cell);
            if (path.empty()) continue;
            result = {std::move(path), cell};
            limit = r;
            accepted = true;
            rowDone = true;
        }
        // A full row above the target closes the way up. Full rows at or below it say
        // nothing about the way up, so they do not end the scan.
        if (!rowHasFreeCell && r < start.R) break;
    }

    if (!accepted && request.firstMove) {
        const Vec2 fallback{limit, 4};
        if (map.InMap(fallback)) result = {{fallback}, fallback};
    }
    return result;
}

}  // namespace hexpop::path_search
