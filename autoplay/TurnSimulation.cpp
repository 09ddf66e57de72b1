/*
 * Plays one shot on a private copy of the board and adds up its effects in out_. Run places the
 * shot, then goes through the match, the blocks beside it, the chain of specials and the fall,
 * each stage working on the board the previous one left. Burst and BurstAll call each other for
 * stars and arrows, while specials met on the way wait in queue_ until Fire handles them. The
 * marks in taken_ stop a cell from being claimed twice, which brings both the recursion and the
 * queue to an end.
 */
#include "autoplay/TurnSimulation.h"

#include <algorithm>

#include "autoplay/SpecialReach.h"
#include "board/kinds/KindTable.h"
#include "bubble/MathUtils.h"

namespace autoplay {
namespace {

using hexpop::BubbleColor;
using hexpop::BubbleType;
using hexpop::Vec2;

constexpr int kMeteors = 3;
constexpr int kAddedByMagnet = 2;   // BubbleAddBubble2 brings two bubbles
constexpr int kRocketGroup = 3;     // a rocket buddy's missile bursts about one small group

bool Special(BubbleType type) { return hexpop::MathUtils::IsSpecialBubble(type); }

}  // namespace

TurnSimulation::TurnSimulation(const BoardSnapshot& board, Vec2 cell, BubbleColor color)
    : board_(board), cell_(cell), color_(color), taken_(static_cast<size_t>(board.rows() * board.cols()), 0) {}

// Claims a cell without emptying or counting it; that is left to the caller. A special waiting in
// the queue therefore stays on the board, where Fire can still read its type. Marks are indexed
// row by row: with 11 columns, row 2, column 3 is entry 25.
bool TurnSimulation::Take(Vec2 cell) {
    if (!board_.Inside(cell.R, cell.C) || !board_.At(cell.R, cell.C).occupied) return false;
    char& mark = taken_[static_cast<size_t>(cell.R * board_.cols() + cell.C)];
    if (mark) return false;
    mark = 1;
    return true;
}

int TurnSimulation::VisibleCount() const {
    int n = 0;
    for (int r = board_.TopVisibleRow(); r <= board_.LowestRow(); ++r) {
        for (int c = 0; c < board_.cols(); ++c) n += board_.At(r, c).occupied ? 1 : 0;
    }
    return n;
}

ShotOutcome TurnSimulation::Run() {
    // An unusable or occupied landing cell returns the outcome untouched, so remaining and
    // lowestRow are not filled in either.
    if (!board_.Usable(cell_.R, cell_.C) || board_.At(cell_.R, cell_.C).occupied) return out_;
    board_.ForEachNeighbour(cell_.R, cell_.C, [&](int nr, int nc) {
        const auto& b = board_.At(nr, nc);
        if (!b.occupied) return;
        neighbours_.push_back({nr, nc});
        if (color_ != BubbleColor::None && hexpop::MathUtils::IsSimilarColorBubble(color_, b.color, b.twoColor)) {
            ++out_.sameNeighbours;
        }
    });
    board_.Set(cell_.R, cell_.C, BubbleType::Normal, color_);
    Match();
    ReactBesideShot();
    ChainFromNeighbours();
    if (out_.burst > 0) DropLoose();  // nothing left the board: nothing can fall
    out_.remaining = board_.Count();
    out_.lowestRow = board_.LowestRow();
    return out_;
}

void TurnSimulation::Match() {
    const std::vector<Vec2> group = ShotPredictor::Group(board_, cell_, color_);
    if (group.size() < 3) return;
    // A star or arrow earlier in the group may already have cleared a later member; Take then
    // refuses the empty cell, so it is not counted again.
    for (Vec2 g : group) {
        auto& b = board_.At(g.R, g.C);
        if (b.type == BubbleType::TwoColor) {
            // It keeps its place as a plain bubble of its other colour.
            const BubbleColor other = b.twoColor != color_ ? b.twoColor : b.color;
            board_.Set(g.R, g.C, BubbleType::Normal, other, b.anchor);
            ++out_.converted;
        } else if (b.type == BubbleType::DoubleNormal) {
            board_.Set(g.R, g.C, BubbleType::Normal, b.color, b.anchor);  // the shield breaks
            ++out_.converted;
        } else if (Take(g)) {
            ++out_.burst;
            Burst(g);
        }
    }
    // The queue must be empty before the chain starts, because these specials fire with byChain
    // false and the chain's with true.
    while (!queue_.empty()) {  // specials reached by bees or arrows
        Vec2 next = queue_.front();
        queue_.pop_front();
        Fire(next, false);
    }
}

// Has to run before the chain, which empties the cell of a volcano or meteor as it fires, so this
// test would no longer find it.
void TurnSimulation::ReactBesideShot() {
    // A bell cat (and the blocks that break like it) beside the shot breaks, and so does the
    // shot; a volcano or meteor swallows the shot before it fires.
    bool shotGoes = false;
    for (Vec2 n : neighbours_) {
        const auto& b = board_.At(n.R, n.C);
        if (!b.occupied) continue;
        const BubbleType t = b.type;
        if (t == BubbleType::BellCat || t == BubbleType::WoodBlock || t == BubbleType::Sky ||
            t == BubbleType::StepBubble) {
            if (Take(n)) {
                ++out_.burst;
                Burst(n);
            }
            shotGoes = true;
        } else if (t == BubbleType::Volcano || t == BubbleType::Meteor) {
            shotGoes = true;
        }
    }
    // The shot may already have gone with its own group; the occupied test keeps it from being
    // counted a second time.
    if (shotGoes && board_.At(cell_.R, cell_.C).occupied && Take(cell_)) {
        ++out_.burst;
        Burst(cell_);
    }
}

void TurnSimulation::ChainFromNeighbours() {
    for (Vec2 n : neighbours_) {
        const auto& b = board_.At(n.R, n.C);
        if (b.occupied && Special(b.type) && b.type != BubbleType::Star) queue_.push_back(n);
    }
    // Fire can add further specials to the queue while it is being drained, so the loop runs until
    // no area reaches a new one.
    while (!queue_.empty()) {
        Vec2 next = queue_.front();
        queue_.pop_front();
        Fire(next, true);
    }
}

void TurnSimulation::Fire(Vec2 at, bool byChain) {
    if (!board_.Inside(at.R, at.C) || !board_.At(at.R, at.C).occupied) return;
    // A copy, because the cell is blanked below while the type is still needed. A special that was
    // queued twice finds its cell empty the second time and stops at the check above.
    const BoardSnapshot::Cell self = board_.At(at.R, at.C);
    if (!Special(self.type) || self.type == BubbleType::Star) return;
    // A Flash under a switch that is off, and a Volcano the chain finds no colour for, stay.
    if (byChain && self.type == BubbleType::Flash && self.switchedOff) return;
    if (byChain && self.type == BubbleType::Volcano && special_reach::ColourSet(board_, color_).empty()) return;
    ++out_.specialsFired;
    // A Flash or an Artist reached by another special only bursts.
    const bool reached = !byChain;
    // Emptied before any area is worked out, so the special does not turn up in its own reach.
    board_.At(at.R, at.C) = BoardSnapshot::Cell{};
    // Marked directly instead of through Take, which would refuse a special that BurstAll had
    // already claimed for the queue.
    taken_[static_cast<size_t>(at.R * board_.cols() + at.C)] = 1;
    ++out_.burst;
    switch (self.type) {
        case BubbleType::Flash:
            if (!reached) BurstAll(special_reach::FlashRow(board_, at.R, at.C));
            break;
        case BubbleType::Fire:
            BurstAll(special_reach::Rings(board_, at.R, at.C, 2));
            break;
        case BubbleType::Bomb:
            BurstAll(special_reach::Rings(board_, at.R, at.C, 1));
            break;
        case BubbleType::Volcano:
            // The estimate in the else branch takes a quarter of the visible bubbles, rounded
            // down: 30 of them add 7.
            if (byChain) {
                BurstAll(special_reach::ColourSet(board_, color_));
            } else {
                // Rains on a random colour of the board: about a colour's share of it.
                out_.burst += VisibleCount() / 4;
            }
            break;
        case BubbleType::Meteor:
            // Raises the count without emptying cells, like the volcano's estimate, so DropLoose
            // and remaining still see those bubbles. With 2 visible bubbles it adds 2, with 30 it
            // adds 3.
            out_.burst += std::min(kMeteors, VisibleCount());
            break;
        case BubbleType::Artist:
            if (reached) break;
            // The artist and its neighbours take the shot's colour: a match for the next shots.
            board_.Set(at.R, at.C, BubbleType::Normal, color_);
            // Takes back the count made above, since the cell is filled again. Its mark stays set,
            // so a later area in this chain cannot burst the new bubble.
            --out_.burst;
            board_.ForEachNeighbour(at.R, at.C, [&](int nr, int nc) {
                auto& b = board_.At(nr, nc);
                if (!b.occupied || (b.type != BubbleType::Normal && !hexpop::KindOf(b.type).breaksToBubble)) return;
                // Has to compare before the colour is overwritten; a neighbour already in the
                // shot's colour becomes a plain bubble but does not count as repainted.
                if (b.color != color_) ++out_.repainted;
                b.type = BubbleType::Normal;
                b.color = color_;
            });
            break;
        default:
            break;
    }
}

void TurnSimulation::BurstAll(const std::vector<Vec2>& cells) {
    for (Vec2 cell : cells) {
        const auto& b = board_.At(cell.R, cell.C);
        // The list was made before the loop, and a star or arrow burst on the way may have emptied
        // some of its later cells.
        if (!b.occupied) continue;
        if (Special(b.type)) {
            // Areas leave specials standing; the chain sets them off in their turn (a Star stays).
            if (b.type != BubbleType::Star && Take(cell)) queue_.push_back(cell);
            continue;
        }
        if (Take(cell)) {
            ++out_.burst;
            Burst(cell);
        }
    }
}

void TurnSimulation::Burst(Vec2 cell) {
    // The caller has already claimed and counted this cell. The copy keeps type and colour after
    // the cell is blanked, and blanking first keeps a star out of its own colour set.
    const BoardSnapshot::Cell self = board_.At(cell.R, cell.C);
    board_.At(cell.R, cell.C) = BoardSnapshot::Cell{};
    if (ShotPredictor::IsTarget(self.type)) ++out_.targetsFreed;
    if (self.type == BubbleType::Star) {
        BurstAll(special_reach::ColourSet(board_, self.color));
    } else if (special_reach::IsArrow(self.type)) {
        BurstAll(special_reach::ArrowLine(board_, self.type, cell.R, cell.C));
    } else if (self.type == BubbleType::RocketBuddy) {
        out_.burst += std::min(kRocketGroup, VisibleCount());
    } else if (self.type == BubbleType::BubbleAddBubble2) {
        out_.added += kAddedByMagnet;
    }
}

// Flood fill from the bubbles in row 0 and the anchored ones; whatever it does not reach falls. If
// the top bubble of a lone column of three bursts, the two below are unreached and dropped grows
// by 2. Falling bubbles do not pass through Burst, so a star or arrow among them sets nothing off.
void TurnSimulation::DropLoose() {
    const size_t size = static_cast<size_t>(board_.rows() * board_.cols());
    std::vector<char> held(size, 0);
    std::vector<Vec2> stack;
    for (int r = 0; r < board_.rows(); ++r) {
        for (int c = 0; c < board_.cols(); ++c) {
            const auto& b = board_.At(r, c);
            if (b.occupied && (r == 0 || b.anchor)) {
                held[static_cast<size_t>(r * board_.cols() + c)] = 1;
                stack.push_back({r, c});
            }
        }
    }
    while (!stack.empty()) {
        Vec2 at = stack.back();
        stack.pop_back();
        board_.ForEachNeighbour(at.R, at.C, [&](int nr, int nc) {
            char& h = held[static_cast<size_t>(nr * board_.cols() + nc)];
            if (h || !board_.At(nr, nc).occupied) return;
            // Marked when pushed, not when popped, so a cell with several held neighbours enters
            // the stack once.
            h = 1;
            stack.push_back({nr, nc});
        });
    }
    for (int r = 0; r < board_.rows(); ++r) {
        for (int c = 0; c < board_.cols(); ++c) {
            auto& b = board_.At(r, c);
            if (!b.occupied || held[static_cast<size_t>(r * board_.cols() + c)]) continue;
            ++out_.dropped;
            if (ShotPredictor::IsTarget(b.type)) ++out_.targetsFreed;
            b = BoardSnapshot::Cell{};
        }
    }
}

}  // namespace autoplay
