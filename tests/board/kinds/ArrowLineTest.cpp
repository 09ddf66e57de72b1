// The line each arrow kind shoots along, from its cell to the wall, on even and odd rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/kinds/ArrowKinds.h"
#include "foundation/EnumNames.h"

namespace {

using hexpop::BubbleType;
using hexpop::Vec2;
using hexpop::arrow_kind::ArrowLine;

std::string Cells(const std::vector<Vec2>& cells) {
    std::string out;
    for (const Vec2& v : cells) out += "(" + std::to_string(v.R) + "," + std::to_string(v.C) + ")";
    return out;
}

struct Case {
    BubbleType type;
    int row, col, top;
    const char* cells;
};

TEST(ArrowLine, ReachesTheWallAlongItsDirection) {
    const Case cases[] = {
        // Along the row, to the wall; an arrow beside (or one off) its wall takes nothing.
        {BubbleType::ArrowLeft, 4, 3, 0, "(4,2)(4,1)(4,0)"},
        {BubbleType::ArrowLeft, 4, 1, 0, ""},
        {BubbleType::ArrowLeft, 4, 0, 0, ""},
        {BubbleType::ArrowLeft, 3, 2, 0, "(3,1)(3,0)"},
        {BubbleType::ArrowRight, 4, 7, 0, "(4,8)(4,9)(4,10)"},
        {BubbleType::ArrowRight, 4, 9, 0, ""},
        {BubbleType::ArrowRight, 3, 7, 0, "(3,8)(3,9)"},  // odd rows end at column 9
        {BubbleType::ArrowRight, 3, 8, 0, ""},
        // Up-left diagonal to the left wall; rows above the top are cut off.
        {BubbleType::ArrowLeftTop, 4, 3, 0, "(3,2)(2,2)(1,1)(0,1)"},
        {BubbleType::ArrowLeftTop, 3, 1, 0, "(2,1)(1,0)(0,0)"},
        {BubbleType::ArrowLeftTop, 4, 0, 0, ""},
        {BubbleType::ArrowLeftTop, 5, 0, 0, "(4,0)"},
        {BubbleType::ArrowLeftTop, 6, 3, 2, "(5,2)(4,2)(3,1)"},
        // Up-right diagonal to the right wall.
        {BubbleType::ArrowRightTop, 4, 8, 0, "(3,8)(2,9)(1,9)(0,10)"},
        {BubbleType::ArrowRightTop, 3, 8, 0, "(2,9)(1,9)(0,10)"},
        {BubbleType::ArrowRightTop, 4, 10, 0, ""},
        {BubbleType::ArrowRightTop, 1, 7, 0, "(0,8)"},
        {BubbleType::ArrowRightTop, 6, 8, 3, "(5,8)(4,9)"},
        // Not an arrow: no line.
        {BubbleType::Normal, 4, 3, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cells(ArrowLine(c.type, c.row, c.col, c.top)), c.cells)
            << hexpop::ToString(c.type) << " at (" << c.row << "," << c.col << ") top " << c.top;
    }
}

}  // namespace
