#pragma once
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/Vec2.h"

namespace hexpop {

// The flying target's path search, as pure functions over a copy of the board taken
// on the main thread: a worker thread may run them while the board changes.
//
// Cells are walked with the search map's own neighbour rule: the eight index cells
// around a node minus two diagonals chosen by the row's parity (odd rows drop
// (r +- 1, c - 1), even rows drop (r +- 1, c + 1)), which leaves exactly the six
// hexagonal neighbours of the board.
namespace path_search {

// What the search reads of the board.
struct SearchMap {
    int rows = 0;
    int cols = 0;
    std::vector<std::uint8_t> walkable;  // the board's gridPath: free for the target
    std::vector<std::uint8_t> occupied;  // a bubble stands in the cell

    SearchMap() = default;
    SearchMap(int rows, int cols);
    bool InMap(Vec2 cell) const { return cell.R >= 0 && cell.R < rows && cell.C >= 0 && cell.C < cols; }
    bool Walkable(Vec2 cell) const { return InMap(cell) && walkable[Index(cell)] != 0; }
    bool Occupied(Vec2 cell) const { return InMap(cell) && occupied[Index(cell)] != 0; }
    void SetWalkable(Vec2 cell, bool free) { walkable[Index(cell)] = free ? 1 : 0; }
    void SetOccupied(Vec2 cell, bool taken) { occupied[Index(cell)] = taken ? 1 : 0; }
    std::size_t Index(Vec2 cell) const {
        return static_cast<std::size_t>(cell.R) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(cell.C);
    }
};

// The neighbours of `node` inside the map, in the rule's order (row offset -1..1, then
// column offset -1..1). At most six.
std::vector<Vec2> Neighbours(const SearchMap& map, Vec2 node);

// The shortest way from `start` to `target` through walkable cells: the steps after
// `start`, `target` last. Empty when the target is unreachable, not walkable, or the
// search was cancelled. The start itself need not be walkable (a bubble may have landed
// in it). Each cell is visited at most once.
std::vector<Vec2> FindPath(const SearchMap& map, Vec2 start, Vec2 target,
                           const std::atomic<bool>* cancelled = nullptr);

// One search of the target's turn.
struct HighestPathRequest {
    SearchMap map;
    Vec2 start;                // the target's cell
    bool lastShotInRow = false;  // the last shot landed in the target's row: rows below count too
    bool firstMove = false;      // the flight from under the field
};

struct HighestPath {
    std::vector<Vec2> path;  // the steps to the new cell, that cell last; empty: stay
    Vec2 cell;               // where the target ends up (the start when it stays)
};

// The leftmost reachable free cell of the highest row the target can reach, scanning
// rows up from the bottom and stopping at a row with no free cell above the target.
// Only rows above the target count, and in its own row only once a bubble took its
// cell; then, when the last shot landed in its row, any row counts. With nothing found, the first move falls back to the single
// point (row, 4) of its row. Cancelled: nothing found.
HighestPath FindHighestPath(const HighestPathRequest& request, const std::atomic<bool>* cancelled = nullptr);

}  // namespace path_search
}  // namespace hexpop
