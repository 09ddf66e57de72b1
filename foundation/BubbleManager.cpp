/*
 * Keeps the catalogue of bubbles, items and sprite names and answers look-ups by ID or by kind and
 * colour. LoadFromResources fills the lists, SetUp indexes them and Validate reports gaps. The
 * maps hold positions in the lists, so a changed list needs another SetUp before the next look-up.
 * An unknown key leads to a fallback record or value instead of a failure. The random pickers draw
 * from the colours that gameControl reports as present.
 */
#include "foundation/BubbleManager.h"

#include <utility>

#include "bubble/MathUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "foundation/CatalogueReader.h"
#include "foundation/EnumNames.h"

namespace hexpop {
namespace {

constexpr int kBellCatID = 128;
constexpr int kBellCatWithoutAirID = 136;  // shown as the plain bell cat
constexpr BubbleKey kFallbackPair{BubbleType::Normal, BubbleColor::Blue};

constexpr std::array<BubbleColor, kRealColorCount> kColors{BubbleColor::Blue,  BubbleColor::Red,    BubbleColor::Yellow,
                                                           BubbleColor::Green, BubbleColor::Pink,   BubbleColor::Purple,
                                                           BubbleColor::Brown};

}  // namespace

bool BubbleManager::LoadFromResources() {
    auto bubbles = engine::Resources::LoadText("Catalogue/bubbles");
    auto items = engine::Resources::LoadText("Catalogue/items");
    auto sprites = engine::Resources::LoadText("Catalogue/sprites");
    // A text that cannot be loaded leaves its list empty and loading goes on, so Validate can
    // report the gaps together.
    bubbleDatas = bubbles ? CatalogueReader::ReadBubbles(*bubbles, "Catalogue/bubbles") : std::vector<BubbleData>{};
    itemDatas = items ? CatalogueReader::ReadItems(*items, "Catalogue/items") : std::vector<ItemData>{};
    auto sets = sprites ? CatalogueReader::ReadSprites(*sprites, "Catalogue/sprites") : CatalogueReader::SpriteSets{};
    targetIcons = std::move(sets.targetIcons);
    twoColors = std::move(sets.twoColors);
    goldBubbleLevels = std::move(sets.goldBubbleLevels);
    SetUp();
    auto faults = Validate();
    for (const auto& fault : faults) engine::Log::Error("Catalogue: " + fault);
    // Repeated IDs and pairs are logged by SetUp but do not turn this result false; Validate's
    // faults do.
    return faults.empty();
}

void BubbleManager::SetUp() {
    dictionBubbleDatas.clear();
    dictionTypeDatas.clear();
    dictionItemDatas.clear();
    effectTable = {};

    // In array order; a repeated ID or pair keeps its first record.
    for (std::size_t i = 0; i < bubbleDatas.size(); ++i) {
        const BubbleData& d = bubbleDatas[i];
        // emplace leaves an existing entry alone. The two maps are filled separately, so a record
        // whose ID repeats can still be found by its own pair.
        if (!dictionBubbleDatas.emplace(d.ID, i).second) {
            engine::Log::Error("Catalogue: bubble ID " + std::to_string(d.ID) + " appears twice; the first is used");
        }
        if (!dictionTypeDatas.emplace(d.Key(), i).second) {
            engine::Log::Error("Catalogue: bubble " + d.Key().ToText() + " appears twice; the first is used");
        }
    }
    for (std::size_t i = 0; i < itemDatas.size(); ++i) {
        if (!dictionItemDatas.emplace(itemDatas[i].ID, i).second) {
            engine::Log::Error("Catalogue: item ID " + std::to_string(itemDatas[i].ID) +
                               " appears twice; the first is used");
        }
    }

    // The first record using an effect owns its entry; later users borrow it.
    std::map<std::string, BubbleKey> owners;
    for (const BubbleData& d : bubbleDatas) {
        if (d.effect.empty()) continue;
        // If A and then B name the same effect, A gets the list entry with its duration and
        // preload count, and dataFix leads from B's key to A's. A repeat of A's own pair adds
        // nothing, as it would point to itself.
        auto [owner, isNew] = owners.emplace(d.effect, d.Key());
        if (isNew) {
            effectTable.list.push_back(EffectType{"", d.type, d.color, d.effect, d.durationEffect,
                                                  static_cast<float>(d.preloadNumber)});
        } else if (owner->second != d.Key()) {
            effectTable.dataFix.emplace(d.Key(), owner->second);
        }
    }

    bubbleColors = kColors;
}

BubbleData BubbleManager::GetBubbleData(int ID) const {
    // Swapped before the search, so 136 yields the record of 128, and the copy's ID reads 128.
    if (ID == kBellCatWithoutAirID) ID = kBellCatID;
    auto it = dictionBubbleDatas.find(ID);
    if (it != dictionBubbleDatas.end()) return bubbleDatas[it->second];
    engine::Log::Error("UnKnow ID : " + std::to_string(ID));
    return bubbleDatas.empty() ? BubbleData{} : bubbleDatas.front();
}

BubbleData BubbleManager::GetBubbleData(BubbleKey type) const {
    auto it = dictionTypeDatas.find(type);
    if (it != dictionTypeDatas.end()) return bubbleDatas[it->second];
    engine::Log::Error("Bug Select new Bubble :" + type.ToText());
    auto fallback = dictionTypeDatas.find(kFallbackPair);
    if (fallback != dictionTypeDatas.end()) return bubbleDatas[fallback->second];
    // Reached when even the fallback pair has no record: type and colour are set, the rest stays
    // at its defaults and the sprite name is empty.
    return BubbleData{kFallbackPair.type, kFallbackPair.color};
}

int BubbleManager::GetBubbleID(BubbleKey type) const {
    auto it = dictionTypeDatas.find(type);
    return it == dictionTypeDatas.end() ? 0 : bubbleDatas[it->second].ID;
}

int BubbleManager::GetBubbleRotation(BubbleKey type) const {
    auto it = dictionTypeDatas.find(type);
    return it == dictionTypeDatas.end() ? 0 : bubbleDatas[it->second].rotation;
}

int BubbleManager::GetBubbleLayer(int ID) const {
    auto it = dictionBubbleDatas.find(ID);
    if (it != dictionBubbleDatas.end()) return bubbleDatas[it->second].layer;
    // The fallback is the second record by position, not the one with ID 1.
    return bubbleDatas.size() > 1 ? bubbleDatas[1].layer : 0;
}

ItemData BubbleManager::GetItemData(int ID) const {
    auto it = dictionItemDatas.find(ID);
    if (it != dictionItemDatas.end()) return itemDatas[it->second];
    engine::Log::Error("UnKnow ID : " + std::to_string(ID));
    // Item 0 serves for unknown IDs here, item 1 in GetItemLayer; Validate checks that both exist.
    auto none = dictionItemDatas.find(0);
    return none == dictionItemDatas.end() ? ItemData{} : itemDatas[none->second];
}

int BubbleManager::GetItemLayer(int ID) const {
    auto it = dictionItemDatas.find(ID);
    if (it == dictionItemDatas.end()) it = dictionItemDatas.find(1);
    return it == dictionItemDatas.end() ? 0 : itemDatas[it->second].layer;
}

std::string BubbleManager::GetBubbleColorSprite(BubbleColor color) const {
    return GetBubbleData(BubbleKey{BubbleType::Normal, color}).sprite;
}

std::string BubbleManager::GetTwoColorSprite(BubbleColor bubbleColor) const {
    // The colour's enum value is the position in the list, so the sprites must be stored in enum
    // order.
    auto index = static_cast<std::size_t>(bubbleColor);
    if (index >= twoColors.size()) {
        engine::Log::Error("No two-colour sprite for colour " + std::string(ToString(bubbleColor)));
        return {};
    }
    return twoColors[index];
}

std::vector<BubbleColor> BubbleManager::PresentColors() const {
    ColorCounts counts{};
    // Without a gameControl the counts stay zero and no colour is present.
    if (gameControl) counts = gameControl();
    std::vector<BubbleColor> present;
    for (BubbleColor color : bubbleColors) {
        if (counts[static_cast<std::size_t>(color)] > 0) present.push_back(color);
    }
    return present;
}

BubbleColor BubbleManager::GetRandomColor() const {
    auto present = PresentColors();
    if (present.empty()) return BubbleColor::Blue;
    // The pick is by position in the list, so the number of bubbles a colour has carries no
    // weight.
    return present[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(present.size())))];
}

BubbleData BubbleManager::GetRandSpecialType() const {
    auto present = PresentColors();
    std::vector<BubbleType> candidates{BubbleType::Iron, BubbleType::Bomb, BubbleType::Fire, BubbleType::Flash};
    // Kinds that need a colour belong in this block: the colour pick below indexes present, which
    // must not be empty then. The choice is among seven kinds when a colour is present and four
    // when none is.
    if (!present.empty()) {
        candidates.push_back(BubbleType::AddStep);
        candidates.push_back(BubbleType::Poison);
        candidates.push_back(BubbleType::Normal);
    }
    // Shuffles from the back: n falls from the size to 2, and the entry at n - 1 trades places
    // with one at 0 to n - 1.
    for (int n = static_cast<int>(candidates.size()); n > 1; --n) {
        int k = engine::Random::Range(0, n);
        std::swap(candidates[static_cast<std::size_t>(k)], candidates[static_cast<std::size_t>(n - 1)]);
    }
    BubbleType kind = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    BubbleColor color = BubbleColor::None;
    if (MathUtils::IsColorBubble(kind)) {
        color = present[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(present.size())))];
    }
    return GetBubbleData(BubbleKey{kind, color});
}

std::vector<std::string> BubbleManager::Validate() const {
    std::vector<std::string> faults;
    // Relies on the kinds' values running without gaps from 0 to StepBubble; a kind placed after
    // it would go unchecked. A colour kind needs seven records, another kind one with None.
    for (int t = 0; t <= static_cast<int>(BubbleType::StepBubble); ++t) {
        auto type = static_cast<BubbleType>(t);
        if (MathUtils::IsColorBubble(type)) {
            for (BubbleColor color : kColors) {
                if (!HasBubble(BubbleKey{type, color})) faults.push_back("missing record " + BubbleKey{type, color}.ToText());
            }
        } else if (!HasBubble(BubbleKey{type, BubbleColor::None})) {
            faults.push_back("missing record " + BubbleKey{type, BubbleColor::None}.ToText());
        }
    }
    for (int id : {0, 1}) {
        if (!HasItem(id)) faults.push_back("missing item record " + std::to_string(id));
    }
    if (twoColors.size() < kColors.size()) faults.push_back("fewer than 7 two-colour sprites");
    if (targetIcons.size() < 3) faults.push_back("fewer than 3 goal icons");
    return faults;
}

}  // namespace hexpop
