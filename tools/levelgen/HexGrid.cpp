/*
 * Stores the board row by row with a stride of 11, so odd rows leave their last slot unused.
 * Neighbours supplies the links that DropLoose follows from the ceiling, while At does no bounds
 * check and relies on its callers staying inside.
 */
#include "tools/levelgen/HexGrid.h"

#include <cmath>

namespace levelgen {

double HexGrid::FromMiddle(int row, int x) {
    // Even row: x = 5 gives 5.5, distance 0. Odd row: x = 4 and x = 5 both give 0.5, as no cell
    // sits on the middle.
    const double centre = x + (row % 2 == 0 ? 0.5 : 1.0);
    return std::fabs(centre - 5.5);
}

void HexGrid::SetMirrored(int row, int x, Cell cell) {
    At(row, x) = cell;
    At(row, Mirror(row, x)) = cell;
}

std::vector<std::pair<int, int>> HexGrid::Neighbours(int row, int x) const {
    // Odd rows sit half a cell to the right: their neighbours above and below are x and x + 1.
    const int left = row % 2 == 0 ? x - 1 : x;
    // From (2, 3) the cells below are (3, 2) and (3, 3); from (3, 3) they are (4, 3) and (4, 4).
    const int candidates[6][2] = {{row + 1, left}, {row + 1, left + 1}, {row, x - 1},
                                  {row, x + 1},    {row - 1, left},     {row - 1, left + 1}};
    std::vector<std::pair<int, int>> out;
    for (const auto& c : candidates) {
        if (Inside(c[0], c[1])) out.emplace_back(c[0], c[1]);
    }
    return out;
}

void HexGrid::DropLoose() {
    std::vector<char> held(cells_.size(), 0);
    std::vector<std::pair<int, int>> open;
    for (int x = 0; x < Width(0) && rows_ > 0; ++x) {
        if (!At(0, x).Empty()) {
            // Marking a cell when it is queued, not when it is taken out, keeps it from being
            // queued twice.
            held[static_cast<size_t>(x)] = 1;
            open.emplace_back(0, x);
        }
    }
    while (!open.empty()) {
        auto [r, x] = open.back();
        open.pop_back();
        for (auto [nr, nx] : Neighbours(r, x)) {
            const size_t index = static_cast<size_t>(nr) * 11 + nx;
            if (held[index] || At(nr, nx).Empty()) continue;
            held[index] = 1;
            open.emplace_back(nr, nx);
        }
    }
    for (int r = 0; r < rows_; ++r) {
        for (int x = 0; x < Width(r); ++x) {
            if (!held[static_cast<size_t>(r) * 11 + x]) At(r, x) = Cell{};
        }
    }
}

int HexGrid::Count() const {
    int count = 0;
    for (int r = 0; r < rows_; ++r) {
        for (int x = 0; x < Width(r); ++x) count += At(r, x).Empty() ? 0 : 1;
    }
    return count;
}

int HexGrid::LowestFilledRow() const {
    for (int r = rows_ - 1; r >= 0; --r) {
        for (int x = 0; x < Width(r); ++x) {
            if (!At(r, x).Empty()) return r;
        }
    }
    return -1;
}

void HexGrid::Truncate(int rows) {
    if (rows >= rows_ || rows < 0) return;
    rows_ = rows;
    // Rows are stored top first, so shrinking the vector cuts only the lowest ones and the rest
    // keep their indices.
    cells_.resize(static_cast<size_t>(rows) * 11);
}

}  // namespace levelgen
