/*
 * Colours the filled cells of a mirrored board, then breaks up colour groups that came out too
 * large. Paint picks a colour for each cell of the left half from one of four patterns and writes
 * it to both halves; CapGroups takes a coloured grid and changes one mirrored pair per pass. Both
 * draw from the caller's GenRandom, so adding, removing or reordering a draw changes the boards a
 * seed gives.
 */
#include "tools/levelgen/ColourPainter.h"

#include <cmath>

namespace levelgen {
namespace {

// A pocket's centre in folded coordinates: u is the distance from the board's middle, so one seed
// serves both halves.
struct Seed {
    double u, row;
    int colour;
};

}  // namespace

// An unknown style is called "pockets" because Paint's default case draws pockets for it too.
std::string_view ColourPainter::Name(int style) {
    static constexpr std::string_view kNames[kStyleCount] = {"pockets", "bands", "columns", "rings"};
    return style >= 0 && style < kStyleCount ? kNames[style] : "pockets";
}

void ColourPainter::Paint(HexGrid& grid, const std::vector<int>& colours, int style, double stray,
                          GenRandom& random) {
    if (colours.empty()) return;
    const int n = static_cast<int>(colours.size());
    // Pockets: the nearest of a few seeds, each with its colour.
    std::vector<Seed> seeds;
    // There are always more seeds than colours, so i % n gives each colour at least one: 4 colours
    // on 12 rows make 4 + 2 + 3 = 9 seeds.
    const int seedCount = n + 2 + grid.Rows() / 4;
    for (int i = 0; i < seedCount; ++i) {
        seeds.push_back({random.Unit() * 5.5, random.Unit() * grid.Rows(), colours[static_cast<size_t>(i % n)]});
    }
    // These are drawn for every style, used or not, so the draws that follow start from the same
    // state whichever pattern is chosen.
    const int bandHeight = random.Range(1, 3);
    const int shift = random.Range(0, n);
    const double ringRow = random.Unit() * grid.Rows();
    for (int r = 0; r < grid.Rows(); ++r) {
        // Stops at the middle: x runs to 5 in even rows, where cell 5 is its own mirror, and to 4
        // in odd rows.
        for (int x = 0; x <= HexGrid::Mirror(r, x); ++x) {
            HexGrid::Cell& cell = grid.At(r, x);
            if (cell.Empty()) continue;
            const double u = HexGrid::FromMiddle(r, x);
            int colour = colours[0];
            switch (style) {
                case 1: colour = colours[static_cast<size_t>((r / bandHeight + shift) % n)]; break;
                case 2: colour = colours[static_cast<size_t>((static_cast<int>(u / 1.5) + shift) % n)]; break;
                case 3: {
                    // Rows of a hexagonal packing lie about 0.866 bubble widths apart; without the
                    // factor the rings would be squashed.
                    const double d = std::hypot(u, (r - ringRow) * 0.866);
                    colour = colours[static_cast<size_t>((static_cast<int>(d / 1.6) + shift) % n)];
                    break;
                }
                default: {
                    double best = 1e9;
                    for (const Seed& s : seeds) {
                        const double d = std::hypot(u - s.u, (r - s.row) * 0.866);
                        if (d < best) {
                            best = d;
                            colour = s.colour;
                        }
                    }
                }
            }
            // The draw may return the colour the cell already has, so slightly fewer cells than
            // the stray share really change.
            if (random.Chance(stray)) colour = colours[static_cast<size_t>(random.Range(0, n))];
            grid.SetMirrored(r, x, {colour, 0});
        }
    }
}

void ColourPainter::CapGroups(HexGrid& grid, const std::vector<int>& colours, int largest, GenRandom& random) {
    auto plain = [&](int r, int x) { return grid.At(r, x).id >= 0 && grid.At(r, x).id <= 6; };
    // A recoloured cell can join another group, so each pass searches afresh; the limit ends the
    // loop even if a large group remains.
    for (int pass = 0; pass < 200; ++pass) {
        // The first group that is too large, by flood fill.
        std::vector<char> seen(static_cast<size_t>(grid.Rows()) * 11, 0);
        std::vector<std::pair<int, int>> group;
        for (int r = 0; r < grid.Rows() && group.empty(); ++r) {
            for (int x = 0; x < HexGrid::Width(r) && group.empty(); ++x) {
                if (!plain(r, x) || seen[static_cast<size_t>(r) * 11 + x]) continue;
                std::vector<std::pair<int, int>> found = {{r, x}}, open = {{r, x}};
                seen[static_cast<size_t>(r) * 11 + x] = 1;
                while (!open.empty()) {
                    auto [cr, cx] = open.back();
                    open.pop_back();
                    for (auto [nr, nx] : grid.Neighbours(cr, cx)) {
                        const size_t i = static_cast<size_t>(nr) * 11 + nx;
                        // Only plain cells of the starting colour join; empty cells and special
                        // bubbles separate groups.
                        if (seen[i] || !plain(nr, nx) || grid.At(nr, nx).id != grid.At(r, x).id) continue;
                        seen[i] = 1;
                        found.emplace_back(nr, nx);
                        open.emplace_back(nr, nx);
                    }
                }
                if (static_cast<int>(found.size()) > largest) group = std::move(found);
            }
        }
        if (group.empty()) return;
        // Recolour one of its cells (and its mirror) with a colour none of their neighbours has.
        auto [r, x] = group[static_cast<size_t>(random.Range(0, static_cast<int>(group.size())))];
        std::vector<int> choices;
        for (int colour : colours) {
            bool clash = colour == grid.At(r, x).id;
            // Both halves are checked because SetMirrored will write the colour to both.
            for (auto cell : {std::make_pair(r, x), std::make_pair(r, HexGrid::Mirror(r, x))}) {
                for (auto [nr, nx] : grid.Neighbours(cell.first, cell.second)) clash = clash || grid.At(nr, nx).id == colour;
            }
            if (!clash) choices.push_back(colour);
        }
        // With every other colour already next to the cell, take any different one; a later pass
        // handles a group this makes too large.
        if (choices.empty()) {
            for (int colour : colours) {
                if (colour != grid.At(r, x).id) choices.push_back(colour);
            }
        }
        // The level has no second colour, so no pass could change anything.
        if (choices.empty()) return;
        const int colour = choices[static_cast<size_t>(random.Range(0, static_cast<int>(choices.size())))];
        grid.SetMirrored(r, x, {colour, grid.At(r, x).item});
    }
}

}  // namespace levelgen
