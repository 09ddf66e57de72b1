#pragma once
#include <string_view>
#include <vector>

namespace levelgen {

// Which goals a family can share a board with.
enum ModeMask : unsigned {
    kBuddies = 1u,  // FreeTheBuddies
    kGhost = 2u,    // HelpGhostBuddied
    kClear = 4u,    // ClearAllBubbles
    kAllModes = 7u,
};

// Where on the board a family's pieces look placed by a designer.
enum class Placement {
    Scattered,   // inside the colour pockets, in mirrored pairs
    LowRows,     // in the lowest rows, where the first shots reach
    TopRows,     // near the ceiling
    CentreLine,  // down the middle column
};

// One family of bubble kinds or items, as the levels teach it.
struct KindFamily {
    std::string_view name;
    // Catalogue ID; for a coloured family the ID of its Blue member (colour added to it).
    int bubbleId = -1;
    bool coloured = false;
    int itemId = 0;            // an item carried by a plain bubble instead of a bubble kind
    int chapter = 0;           // chapter from which generated levels use it
    unsigned modes = kAllModes;
    Placement placement = Placement::Scattered;
    int perLevel = 2;          // pieces on an ordinary level (mirrored pairs count two)
    bool isGoal = false;       // a buddy kind: the goal of FreeTheBuddies
    bool needsSpaceBelow = false;  // takes its own cell and the two below it
    int altBubbleId = -1;      // a second member placed beside the first (left/right arrows, spits)
};

// Every family, in the order a player meets them.
const std::vector<KindFamily>& AllFamilies();
const KindFamily* FindFamily(std::string_view name);

}  // namespace levelgen
