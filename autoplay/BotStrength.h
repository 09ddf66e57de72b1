#pragma once
#include <optional>
#include <string_view>

namespace autoplay {

// How well the bot plays. Strong: looks at every aim, bank shots included, and swaps
// when the waiting bubble is better; it says whether a level can be won at all.
// Casual: aims like a person (see CasualAim); its win rate is what a level feels like.
enum class BotStrength { Strong, Casual };

std::optional<BotStrength> ParseBotStrength(std::string_view name);
std::string_view BotStrengthName(BotStrength strength);

}  // namespace autoplay
