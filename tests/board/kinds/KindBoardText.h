#pragma once
#include <string>

#include "board/GameController.h"
#include "board/Item.h"
#include "bubble/Bubble.h"
#include "foundation/EnumNames.h"

namespace kindtest {

// One letter per colour, as the board pictures of the tests use them.
inline char ColourLetter(hexpop::BubbleColor colour) {
    switch (colour) {
        case hexpop::BubbleColor::Blue: return 'B';
        case hexpop::BubbleColor::Red: return 'R';
        case hexpop::BubbleColor::Yellow: return 'Y';
        case hexpop::BubbleColor::Green: return 'G';
        case hexpop::BubbleColor::Pink: return 'P';
        case hexpop::BubbleColor::Purple: return 'U';
        case hexpop::BubbleColor::Brown: return 'W';
        case hexpop::BubbleColor::None: break;
    }
    return '-';
}

// A cell as text: "." empty; a plain bubble by its colour letter ("B"); any other kind by
// its name and colour ("AddStep5:B", "Gold:-"); an item after a "+" ("R+Frog").
inline std::string CellText(const hexpop::Bubble* b) {
    if (!b) return ".";
    std::string text = b->type == hexpop::BubbleType::Normal
                           ? std::string(1, ColourLetter(b->bData.color))
                           : std::string(hexpop::ToString(b->type)) + ":" + ColourLetter(b->bData.color);
    for (const hexpop::Item* item : {b->staticItem, b->movingItem}) {
        if (item) text += "+" + std::string(hexpop::ToString(item->type));
    }
    return text;
}

// The grid, one line per row, cells separated by single spaces; empty trailing rows are
// left out.
inline std::string KindBoardText(const hexpop::GameController& board) {
    std::string out;
    std::string pendingEmpty;
    for (int r = 0; r < board.row; ++r) {
        std::string line;
        bool any = false;
        for (int c = 0; c < board.col; ++c) {
            if (c > 0) line += ' ';
            const hexpop::Bubble* b = board.At(r, c);
            any = any || b;
            line += CellText(b);
        }
        if (!any) {
            pendingEmpty += line + "\n";
            continue;
        }
        out += pendingEmpty + line + "\n";
        pendingEmpty.clear();
    }
    return out;
}

}  // namespace kindtest
