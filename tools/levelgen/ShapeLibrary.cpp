/*
 * Cuts a level's outline out of a grid by testing cells against a formula chosen by shape number.
 * Fill turns a cell's position into a distance from the middle and a relative depth, and Keeps
 * decides from these two. Because the distance has no side, the outlines come out mirrored, and
 * because depth is relative, they stretch with the number of rows.
 */
#include "tools/levelgen/ShapeLibrary.h"

#include <cmath>

namespace levelgen {
namespace {

// u: distance from the middle (0..5), v: depth (0 at the ceiling, 1 at the last row).
bool Keeps(int shape, double u, double v, double wobble) {
    // These numbers and the order of the names in Name belong together. A number outside the list
    // gives a full wall, as Name also says.
    switch (shape) {
        case 0: return true;                                         // wall
        // The half width shrinks from 5.6 at the ceiling, which is the full row, to 1.7 in the
        // last row.
        case 1: return u <= 5.2 * (1.0 - 0.75 * v) + 0.4;            // funnel
        case 2: return v < 0.25 || u / 5.0 + std::fabs(v - 0.55) * 1.7 <= 1.0;  // diamond on a shelf
        case 3: return v < 0.3 || (u >= 1.4 && u <= 4.2);            // two towers
        case 4: {                                                    // chandelier: three hanging drops
            if (v < 0.22) return true;
            const double centre = std::hypot(u / 1.7, (v - 0.62) / 0.38);
            const double side = std::hypot((u - 3.7) / 1.5, (v - 0.5) / 0.32);
            // The middle drop starts at depth 0.24, just under the shelf that ends at 0.22. The
            // narrow stems bridge such gaps, so the drops stay attached.
            return centre <= 1.0 || side <= 1.0 || (u < 0.6 && v < 0.4) || (std::fabs(u - 3.7) < 0.6 && v < 0.3);
        }
        // Cuts a half ellipse out of the bottom, reaching up to depth 0.45. Only this shape uses
        // wobble, which widens the opening.
        case 5: return !(std::hypot(u / (2.6 + wobble), (1.0 - v) / 0.55) < 1.0);  // arch
        case 6: return v <= 1.0 - 0.55 * u / 5.0;                    // spike: deepest in the middle
        case 7: return v <= 0.45 + 0.55 * u / 5.0;                   // wings: deepest at the walls
        case 8: {                                                    // heart
            const double lobe = std::hypot((u - 2.6) / 2.6, (v - 0.28) / 0.34);
            return v < 0.12 || lobe <= 1.0 || u <= 5.0 * (1.0 - v) * 0.9;
        }
        // Below the shelf, strips stay up to 1.35 from the middle and from 2.25 to 3.85, then
        // again from 4.75 outwards.
        case 9: return v < 0.3 || std::fmod(u + 0.25, 2.5) < 1.6;    // curtains
        default: return true;
    }
}

}  // namespace

std::string_view ShapeLibrary::Name(int shape) {
    static constexpr std::string_view kNames[kShapeCount] = {"wall",  "funnel", "diamond", "towers", "chandelier",
                                                             "arch",  "spike",  "wings",   "heart",  "curtains"};
    return shape >= 0 && shape < kShapeCount ? kNames[shape] : "wall";
}

void ShapeLibrary::Fill(HexGrid& grid, int shape, GenRandom& random) {
    // Drawn for every shape, even those that ignore it, so the shape does not shift the random
    // numbers used after it.
    const double wobble = random.Unit() * 0.8;
    const int rows = grid.Rows();
    for (int r = 0; r < rows; ++r) {
        // A single row would divide by zero, so it counts as ceiling. With 8 rows, row 4 has depth
        // 4/7, about 0.57.
        const double v = rows > 1 ? static_cast<double>(r) / (rows - 1) : 0.0;
        for (int x = 0; x < HexGrid::Width(r); ++x) {
            // Cells outside the shape are left as they are, so the grid should come in empty.
            if (Keeps(shape, HexGrid::FromMiddle(r, x), v, wobble)) grid.At(r, x).id = 0;
        }
    }
    // The formulas are sampled cell by cell and can leave a bubble without a hold; those go before
    // the painter colours the board.
    grid.DropLoose();
}

}  // namespace levelgen
