#pragma once
#include <map>
#include <string>

#include "foundation/MapData.h"

namespace levelverify {

// Names the kinds and items of a level's cells from the catalogue files, for the table.
class KindNames {
public:
    // Reads Catalogue/bubbles and Catalogue/items from the resources; false when missing.
    bool Load();
    // "Buddy,Flash,item:Grass": every kind but the plain bubble, then every item, sorted.
    std::string Of(const hexpop::MapData& map) const;

private:
    std::string BubbleName(int id) const;

    std::map<int, std::string> bubbles_, items_;
};

}  // namespace levelverify
