#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/BubbleData.h"
#include "foundation/BubbleKey.h"
#include "foundation/ItemData.h"
#include "presentation/EffectType.h"

namespace hexpop {

// The catalogue of every bubble and item variant of a level, and the choices derived
// from it. Look-ups never fail: a missing ID or pair logs and falls back to a fixed
// record. One catalogue per level scene.
class BubbleManager {
public:
    // How many bubbles of each real colour (Blue..Brown) lie in the bottom rows of the
    // board. The board refreshes its counts when asked; without a board all are 0.
    using ColorCounts = std::array<int, kRealColorCount>;
    using ColorCountSource = std::function<ColorCounts()>;

    ColorCountSource gameControl;
    std::vector<BubbleData> bubbleDatas;
    std::vector<ItemData> itemDatas;
    std::vector<std::string> targetIcons;       // goal icons: 0 FreeTheBuddies, 1 ClearAllBubbles, 2 HelpGhostBuddied
    std::vector<std::string> twoColors;         // second-colour overlay by BubbleColor
    std::vector<std::string> goldBubbleLevels;  // Gold picture by hits left
    std::array<BubbleColor, kRealColorCount> bubbleColors{};

    // Reads the rows from resources/Catalogue/ and sets up. Returns false (after logging)
    // when the catalogue lacks the records the game relies on; look-ups still work then.
    bool LoadFromResources();
    // Builds the look-up tables and the effect table from the rows (call after changing them).
    void SetUp();

    BubbleData GetBubbleData(int ID) const;
    BubbleData GetBubbleData(BubbleKey type) const;
    int GetBubbleID(BubbleKey type) const;
    int GetBubbleRotation(BubbleKey type) const;
    int GetBubbleLayer(int ID) const;
    ItemData GetItemData(int ID) const;
    int GetItemLayer(int ID) const;
    std::string GetBubbleColorSprite(BubbleColor color) const;
    std::string GetTwoColorSprite(BubbleColor bubbleColor) const;
    BubbleColor GetRandomColor() const;
    BubbleData GetRandSpecialType() const;

    bool HasBubble(int ID) const { return dictionBubbleDatas.contains(ID); }
    bool HasBubble(BubbleKey type) const { return dictionTypeDatas.contains(type); }
    bool HasItem(int ID) const { return dictionItemDatas.contains(ID); }

    // Burst effects for the effect controller: one entry per distinct effect, and the
    // pairs that borrow another record's entry.
    const EffectTable& GetEffectTable() const { return effectTable; }

    // Checks the rules the game relies on (7 Normal colours, one record per colour of
    // every colour kind, one colourless record of every other kind, items 0 and 1).
    // Returns one line per fault; empty when the catalogue is complete.
    std::vector<std::string> Validate() const;

private:
    std::vector<BubbleColor> PresentColors() const;

    std::map<int, std::size_t> dictionBubbleDatas;
    std::map<int, std::size_t> dictionItemDatas;
    std::map<BubbleKey, std::size_t> dictionTypeDatas;
    EffectTable effectTable;
};

}  // namespace hexpop
