#include "foundation/DataConverter.h"

#include <algorithm>
#include <array>
#include <string>

#include "foundation/GameDefine.h"
#include "foundation/PlayerData.h"

namespace hexpop {

void DataConverter::ConvertOldData() {
    if (!PlayerData::IsConvertedOldData()) return;
    // Marked first, so an interrupted run is not repeated over half-converted records.
    PlayerData::SetConvertedOldData();
    // No older profile can hold a level past the last one; a damaged value must not make
    // the first start walk billions of keys.
    const int best = std::min(PlayerData::BestLevelFinish(), GameDefine::MAX_LEVEL);
    if (best <= 0) return;
    constexpr std::array<int, 3> kRemainForStars{1, 3, 6};
    for (int level = 1; level <= best; ++level) {
        const std::string oldKey = "NumberStar_" + std::to_string(level);
        // Profiles of the current format hold no star records; their own records stay.
        if (!PlayerData::HasKey(oldKey)) continue;
        const int stars = PlayerData::GetNumberStar(level);
        const int remain = (stars >= 1 && stars <= 3) ? kRemainForStars[static_cast<std::size_t>(stars - 1)] : 0;
        PlayerData::SetNumberRemainBubbles(level, remain);
        PlayerData::RemoveKey(oldKey);
    }
}

void DataConverter::MarkNewProfile() { PlayerData::SetConvertedOldData(); }

}  // namespace hexpop
