/*
 * Answers questions about bubble kinds and items, finds the cells a multi-cell bubble reaches
 * into, and turns the random placeholders of a level map into fixed IDs. That last job,
 * ConverRandomColor, goes over the map in passes: it gathers the colours the level already names,
 * then draws replacements from that set, and leaves one late placeholder to the end. The set must
 * be complete and filled before the first draw. It stays in globalListColors afterwards.
 */
#include "bubble/MathUtils.h"

#include <algorithm>

#include "board/kinds/KindTable.h"
#include "engine/core/Random.h"

namespace hexpop {
namespace {

using enum BubbleType;

// Families of eight IDs: base + colour number (0 Blue .. 6 Brown, 7 = random colour).
constexpr std::array<int, 11> kRecolourFamilies{10, 80, 1260, 1300, 1310, 1320, 1330, 1340, 1350, 1360, 1370};
constexpr int kFourColourFamily = 1380;  // its random members 1384..1387 are always redrawn
constexpr int kFamilySize = 8;
constexpr int kRandomPlainID = 7;
constexpr int kLateRandomPlainID = 171;  // resolved after everything else
constexpr int kOldAliasID = 135;
constexpr int kAliasTargetID = 131;
constexpr int kSpitLeftBase = 1300;
constexpr int kSpitRightBase = 1330;

// The family base of `id` (0 for the plain family), or -1 when it is in none.
int FamilyOf(int id) {
    if (id >= 0 && id < kFamilySize) return 0;
    for (int base : kRecolourFamilies) {
        // Bases may lie ten apart but a family is eight wide: 1305 belongs to 1300, while 1308 and
        // 1309 belong to none.
        if (id >= base && id < base + kFamilySize) return base;
    }
    if (id >= kFourColourFamily && id < kFourColourFamily + kFamilySize) return kFourColourFamily;
    return -1;
}

// True for neither the plain family nor the four-colour one, which ResolveID treats by rules of
// their own.
bool IsRecolourFamily(int base) {
    return std::find(kRecolourFamilies.begin(), kRecolourFamilies.end(), base) != kRecolourFamilies.end();
}

// Each colour goes in once, so Draw picks evenly among colours however many bubbles carry them.
void AddColor(std::vector<int>& set, int color) {
    if (std::find(set.begin(), set.end(), color) == set.end()) set.push_back(color);
}

bool Contains(const std::vector<int>& set, int color) {
    return std::find(set.begin(), set.end(), color) != set.end();
}

// The set must not be empty; ConverRandomColor sees to that before it draws.
int Draw(const std::vector<int>& set) { return set[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(set.size())))]; }

// The colour a cell's ID contributes to the level's colour set, or -1.
int DiscoveredColor(int id) {
    int base = FamilyOf(id);
    if (base < 0) return -1;
    int part = id - base;
    // Plain IDs 0 to 6 name a colour, and 7 is the random one.
    if (base == 0) return part < kRealColorCount ? part : -1;
    // Other families count only with their first three colours, and the four-colour family with a
    // fourth: 1262 gives 2, 1263 gives -1 and 1383 gives 3.
    if (part <= 2) return part;
    if (base == kFourColourFamily && part == 3) return part;
    return -1;
}

std::vector<int> RandomColorSet() {
    std::vector<int> left{0, 1, 2, 3, 4, 5, 6};
    std::vector<int> set;
    // The upper bound is left out, so the set gets three to five colours.
    int count = engine::Random::Range(3, 6);
    for (int i = 0; i < count; ++i) {
        auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        set.push_back(left[k]);
        // Taking the picked colour out keeps the set free of repeats.
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return set;
}

int ResolveID(int id, const std::vector<int>& set) {
    if (id == kRandomPlainID) return Draw(set);
    int base = FamilyOf(id);
    // Covers IDs in no family (-1) and the plain colours (0), which stay as they are.
    if (base <= 0) return id;
    int part = id - base;
    if (part < 4) return id;
    if (base == kFourColourFamily) return base + Draw(set);
    // With the set {0, 2}, 1305 has colour 5, which is missing, and becomes 1300 or 1302. Part 7
    // is no real colour and so is never in the set, which means it is redrawn each time. Parts 0
    // to 3 have already returned above.
    if (IsRecolourFamily(base) && !Contains(set, part)) return base + Draw(set);
    return id;
}

int ResolveItem(int item) {
    if (item == static_cast<int>(ItemType::RadnomCrab)) {
        // Adding 0 to 2 relies on the three crab types having consecutive values; the switch below
        // relies on the same for off and on.
        return static_cast<int>(ItemType::CrabType_1) + engine::Random::Range(0, 3);
    }
    if (item == static_cast<int>(ItemType::RandomSwitch)) {
        return static_cast<int>(ItemType::SwitchOff) + engine::Random::Range(0, 2);
    }
    return item;
}

// Calls fn(cell) for every filled cell of the first row x col cells, row by row.
template <class Fn>
void ForEachFilledCell(std::vector<std::vector<MapBubbleData>>& bubbles, int row, int col, Fn fn) {
    // A negative count becomes 0 and one too large stops at the map's end. Columns are cut for
    // each row by itself, so rows may differ in length.
    const std::size_t rows = std::min(bubbles.size(), static_cast<std::size_t>(std::max(row, 0)));
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t cols = std::min(bubbles[r].size(), static_cast<std::size_t>(std::max(col, 0)));
        for (std::size_t c = 0; c < cols; ++c) {
            if (bubbles[r][c].isValid) fn(bubbles[r][c]);
        }
    }
}


}  // namespace

bool MathUtils::IsColorBubble(BubbleType type) { return KindOf(type).colour; }
bool MathUtils::IsNormalColorBubble(BubbleType type) { return KindOf(type).normalColour; }
bool MathUtils::CanSelectedByRainbow(BubbleType type) { return KindOf(type).rainbowTarget; }
bool MathUtils::IsSpecialBubble(BubbleType type) { return KindOf(type).special; }
bool MathUtils::IsBubbleBreakToBubble(BubbleType type) { return KindOf(type).breaksToBubble; }
bool MathUtils::IsMultiGridBubble(BubbleType type) { return KindOf(type).multiCell; }

bool MathUtils::IsIceItem(ItemType type) { return type == ItemType::Ice; }
bool MathUtils::IsCrabItem(ItemType type) {
    return type == ItemType::CrabType_1 || type == ItemType::CrabType_2 || type == ItemType::CrabType_3;
}
bool MathUtils::IsFrogItem(ItemType type) { return type == ItemType::Frog; }
bool MathUtils::IsBatItem(ItemType type) { return type == ItemType::Bat; }
bool MathUtils::IsMovingItem(ItemType type) { return IsBatItem(type) || IsCrabItem(type) || IsFrogItem(type); }
bool MathUtils::IsGrassItem(ItemType type) { return type == ItemType::Grass; }
bool MathUtils::IsSwitchItem(ItemType type) { return type == ItemType::SwitchOff || type == ItemType::SwitchOn; }

bool MathUtils::IsSimilarColorBubble(BubbleColor color1, BubbleColor color2) { return color1 == color2; }

bool MathUtils::IsSimilarColorBubble(BubbleColor color, BubbleColor bubbleColor, BubbleColor twoColor) {
    // No colour matches nothing here, whereas the overload with two colours finds None equal to
    // None.
    if (color == BubbleColor::None) return false;
    return color == bubbleColor || color == twoColor;
}

// Takes the family base off a spit's ID to get the plain ID of the same colour: 1302 on a SpitLeft
// gives 2. Other kinds give 0, which is a plain ID as well.
int MathUtils::GetNormalBubbleID(BubbleType bubbleType, int ID) {
    if (bubbleType == SpitLeft) return ID - kSpitLeftBase;
    if (bubbleType == SpitRight) return ID - kSpitRightBase;
    return 0;
}

// Gives the two cells touching this one in the row below. Odd rows are shifted half a cell, so
// (3,4) gives (4,4) and (4,5), while (2,4) gives (3,4) and (3,3). The grid's edges are not looked
// at.
std::vector<Vec2> MathUtils::GetRef(BubbleType type, int r, int c) {
    if (!IsMultiGridBubble(type)) return {};
    if (r % 2 != 0) return {Vec2(r + 1, c), Vec2(r + 1, c + 1)};
    return {Vec2(r + 1, c), Vec2(r + 1, c - 1)};
}

std::vector<Vec2> MathUtils::GetRefInGrid(BubbleType type, int r, int c, int rows, int cols) {
    std::vector<Vec2> cells = GetRef(type, r, c);
    // An even row at column 0 yields column -1, which is dropped here: (2,0) leaves only (3,0).
    std::erase_if(cells, [&](const Vec2& v) { return v.R < 0 || v.R >= rows || v.C < 0 || v.C >= cols; });
    return cells;
}

bool MathUtils::IsInList(const Vec2& value, const std::vector<Vec2>& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Changes the map in place and returns the same reference. Cells outside the given rows and
// columns, or not valid, are neither counted nor changed.
std::vector<std::vector<MapBubbleData>>& MathUtils::ConverRandomColor(std::vector<std::vector<MapBubbleData>>& bubbles,
                                                                     int row, int col) {
    std::vector<int> set;
    ForEachFilledCell(bubbles, row, col, [&](MapBubbleData& cell) {
        // The target ID lies in no colour family, so the cell adds no colour and later passes
        // leave it alone.
        if (cell.bID == kOldAliasID) {
            cell.bID = kAliasTargetID;
            return;
        }
        int color = DiscoveredColor(cell.bID);
        if (color >= 0) AddColor(set, color);
    });
    // A level that names no colour of its own gets a random set, which also keeps Draw from an
    // empty list.
    if (set.empty()) set = RandomColorSet();

    // A pass of its own, because a placeholder may stand before the cell that brings in a colour.
    ForEachFilledCell(bubbles, row, col, [&](MapBubbleData& cell) {
        cell.bID = ResolveID(cell.bID, set);
        cell.item = ResolveItem(cell.item);
    });
    // These draws follow all the others, so such cells do not shift the random numbers that the
    // rest of the map receives.
    ForEachFilledCell(bubbles, row, col, [&](MapBubbleData& cell) {
        if (cell.bID == kLateRandomPlainID) cell.bID = Draw(set);
    });

    // Replaces the colours of the map converted before.
    globalListColors = set;
    return bubbles;
}

}  // namespace hexpop
