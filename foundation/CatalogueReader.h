#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "foundation/BubbleData.h"
#include "foundation/ItemData.h"

namespace hexpop {

// Reads the catalogue rows from their JSON text (resources/Catalogue/). Field names are
// the record's own field names; an absent field keeps the record's default. A row with
// an unknown name, a value of the wrong type or an unknown field is logged with its file
// and index and left out, so one bad row never takes the others with it.
class CatalogueReader {
public:
    CatalogueReader() = delete;

    static std::vector<BubbleData> ReadBubbles(std::string_view text, std::string_view fileName);
    static std::vector<ItemData> ReadItems(std::string_view text, std::string_view fileName);

    struct SpriteSets {
        std::vector<std::string> targetIcons;
        std::vector<std::string> twoColors;
        std::vector<std::string> goldBubbleLevels;
    };
    // A missing or broken file logs and gives empty sets.
    static SpriteSets ReadSprites(std::string_view text, std::string_view fileName);
};

}  // namespace hexpop
