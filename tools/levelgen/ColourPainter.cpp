#include "tools/levelgen/ColourPainter.h"

#include <cmath>

namespace levelgen {
namespace {

struct Seed {
    double u, row;
    int colour;
};

}  // namespace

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
    const int seedCount = n + 2 + grid.Rows() / 4;
    for (int i = 0; i < seedCount; ++i) {
        seeds.push_back({random.Unit() * 5.5, random.Unit() * grid.Rows(), colours[static_cast<size_t>(i % n)]});
    }
    const int bandHeight = random.Range(1, 3);
    const int shift = random.Range(0, n);
    const double ringRow = random.Unit() * grid.Rows();
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int x = 0; x <= HexGrid::Mirror(r, x); ++x) {
            HexGrid::Cell& cell = grid.At(r, x);
            if (cell.Empty()) continue;
            const double u = HexGrid::FromMiddle(r, x);
            int colour = colours[0];
            switch (style) {
                case 1: colour = colours[static_cast<size_t>((r / bandHeight + shift) % n)]; break;
                case 2: colour = colours[static_cast<size_t>((static_cast<int>(u / 1.5) + shift) % n)]; break;
                case 3: {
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
            if (random.Chance(stray)) colour = colours[static_cast<size_t>(random.Range(0, n))];
            grid.SetMirrored(r, x, {colour, 0});
        }
    }
}

}  // namespace levelgen
