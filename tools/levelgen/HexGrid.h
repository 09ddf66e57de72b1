#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace levelgen {

// A level's cells on the hexagonal grid: eleven cells in even rows, ten in odd rows
// (shifted right by half a bubble). An empty cell has id -1.
class HexGrid {
public:
    struct Cell {
        int id = -1;
        int item = 0;
        bool Empty() const { return id < 0; }
    };

    explicit HexGrid(int rows) : rows_(rows), cells_(static_cast<std::size_t>(rows) * 11) {}

    int Rows() const { return rows_; }
    static int Width(int row) { return row % 2 == 0 ? 11 : 10; }
    bool Inside(int row, int x) const { return row >= 0 && row < rows_ && x >= 0 && x < Width(row); }
    static int Mirror(int row, int x) { return Width(row) - 1 - x; }
    // Distance of a cell's centre from the board's middle, in bubble widths (0 to 5).
    static double FromMiddle(int row, int x);

    Cell& At(int row, int x) { return cells_[static_cast<std::size_t>(row) * 11 + x]; }
    const Cell& At(int row, int x) const { return cells_[static_cast<std::size_t>(row) * 11 + x]; }
    // Sets a cell and its mirror image.
    void SetMirrored(int row, int x, Cell cell);

    // Neighbours in the board's order: below-left, below-right, left, right, above-left, above-right.
    std::vector<std::pair<int, int>> Neighbours(int row, int x) const;
    // Empties every cell that does not hang from the ceiling through other cells.
    void DropLoose();
    int Count() const;
    // The last row that holds a bubble, or -1.
    int LowestFilledRow() const;
    void Truncate(int rows);

private:
    int rows_;
    std::vector<Cell> cells_;
};

}  // namespace levelgen
