#pragma once
#include <optional>
#include <string_view>

#include "foundation/GameEnums.h"
#include "presentation/PoolItem.h"
#include "presentation/TypeAudio.h"

namespace hexpop {

// Names of the shared enumerations, as written in log lines and catalogue files.
// ToString gives "?" for a value outside the set; the Parse functions give nullopt
// for an unknown name.
std::string_view ToString(BubbleType value);
std::string_view ToString(BubbleColor value);
std::string_view ToString(ItemType value);
std::string_view ToString(ModeGame value);
std::string_view ToString(BubbleStatus value);
std::string_view ToString(MapBoosterType value);
std::string_view ToString(State value);
std::string_view ToString(StateIngame value);
std::string_view ToString(PoolItem value);
std::string_view ToString(TypeAudio value);

std::optional<BubbleType> ParseBubbleType(std::string_view name);
std::optional<BubbleColor> ParseBubbleColor(std::string_view name);
std::optional<ItemType> ParseItemType(std::string_view name);
std::optional<ModeGame> ParseModeGame(std::string_view name);
std::optional<BubbleStatus> ParseBubbleStatus(std::string_view name);
std::optional<MapBoosterType> ParseMapBoosterType(std::string_view name);
std::optional<State> ParseState(std::string_view name);
std::optional<StateIngame> ParseStateIngame(std::string_view name);
std::optional<PoolItem> ParsePoolItem(std::string_view name);
std::optional<TypeAudio> ParseTypeAudio(std::string_view name);

}  // namespace hexpop
