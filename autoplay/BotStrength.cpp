/*
 * Converts bot strengths to and from their lower-case names; matching is exact, so "Strong" or an
 * empty name gives nullopt.
 */
#include "autoplay/BotStrength.h"

namespace autoplay {

std::optional<BotStrength> ParseBotStrength(std::string_view name) {
    if (name == "strong") return BotStrength::Strong;
    if (name == "casual") return BotStrength::Casual;
    return std::nullopt;
}

std::string_view BotStrengthName(BotStrength strength) {
    return strength == BotStrength::Casual ? "casual" : "strong";
}

}  // namespace autoplay
