#pragma once
#include <string_view>
#include <vector>

#include "tools/levelgen/GenRandom.h"
#include "tools/levelgen/HexGrid.h"

namespace levelgen {

// Gives every filled cell a plain colour (IDs 0-6) in a pattern with pockets of one
// colour, mirrored like the shape, with a few stray bubbles so it does not solve itself.
class ColourPainter {
public:
    static constexpr int kStyleCount = 4;

    static std::string_view Name(int style);
    // `colours`: the level's colours; `stray`: share of cells given another colour.
    static void Paint(HexGrid& grid, const std::vector<int>& colours, int style, double stray, GenRandom& random);
    // Breaks up every group of one colour larger than `largest`, so that no single shot
    // brings down half the board: pockets stay pockets. Keeps the mirror symmetry.
    static void CapGroups(HexGrid& grid, const std::vector<int>& colours, int largest, GenRandom& random);
};

}  // namespace levelgen
