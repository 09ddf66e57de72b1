#pragma once
#include <string_view>

#include "tools/levelgen/GenRandom.h"
#include "tools/levelgen/HexGrid.h"

namespace levelgen {

// Outlines a designer would draw: every shape is mirror-symmetric and hangs from the
// ceiling. Filling marks cells with id 0; the painter gives them their colours.
class ShapeLibrary {
public:
    static constexpr int kShapeCount = 10;

    static std::string_view Name(int shape);
    static void Fill(HexGrid& grid, int shape, GenRandom& random);
};

}  // namespace levelgen
