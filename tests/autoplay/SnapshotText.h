#pragma once
// Board snapshots written as text for the bot's tests.
#include <string>
#include <vector>

#include "autoplay/BoardSnapshot.h"

namespace autoplaytest {

using autoplay::BoardSnapshot;
using hexpop::BubbleColor;
using hexpop::BubbleType;

// One character per cell: B R Y G plain colours; b a blue buddy; F Flash (f under a
// switch that is off), I Fire, O Bomb, V Volcano, M Meteor, A Artist, C BellCat; s a red
// Star; t a blue TwoColor with a red second colour; d a blue DoubleNormal; < > arrows
// left and right; m a blue BubbleAddBubble2; '.' empty.
inline BoardSnapshot Board(const std::vector<std::string>& rows, int extraRows = 3) {
    BoardSnapshot board(static_cast<int>(rows.size()) + extraRows, 11);
    auto colour = [](char ch) {
        switch (ch) {
            case 'B': return BubbleColor::Blue;
            case 'R': return BubbleColor::Red;
            case 'Y': return BubbleColor::Yellow;
            default: return BubbleColor::Green;
        }
    };
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            switch (ch) {
                case '.': break;
                case 'b': board.Set(r, c, BubbleType::Buddy, BubbleColor::Blue); break;
                case 'F': board.Set(r, c, BubbleType::Flash, BubbleColor::None); break;
                case 'f':
                    board.Set(r, c, BubbleType::Flash, BubbleColor::None);
                    board.At(r, c).switchedOff = true;
                    break;
                case 'I': board.Set(r, c, BubbleType::Fire, BubbleColor::None); break;
                case 'O': board.Set(r, c, BubbleType::Bomb, BubbleColor::None); break;
                case 'V': board.Set(r, c, BubbleType::Volcano, BubbleColor::None); break;
                case 'M': board.Set(r, c, BubbleType::Meteor, BubbleColor::None); break;
                case 'A': board.Set(r, c, BubbleType::Artist, BubbleColor::None); break;
                case 'C': board.Set(r, c, BubbleType::BellCat, BubbleColor::None); break;
                case 's': board.Set(r, c, BubbleType::Star, BubbleColor::Red); break;
                case 't':
                    board.Set(r, c, BubbleType::TwoColor, BubbleColor::Blue);
                    board.At(r, c).twoColor = BubbleColor::Red;
                    break;
                case 'd': board.Set(r, c, BubbleType::DoubleNormal, BubbleColor::Blue); break;
                case '<': board.Set(r, c, BubbleType::ArrowLeft, BubbleColor::Blue); break;
                case '>': board.Set(r, c, BubbleType::ArrowRight, BubbleColor::Blue); break;
                case 'm': board.Set(r, c, BubbleType::BubbleAddBubble2, BubbleColor::Blue); break;
                default: board.Set(r, c, BubbleType::Normal, colour(ch)); break;
            }
        }
    }
    return board;
}

}  // namespace autoplaytest
