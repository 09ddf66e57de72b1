#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexpop {

// The mode (1 FreeTheBuddies, 2 HelpGhostBuddied, 3 ClearAllBubbles) of every level, in
// level order, so the map can dress its buttons without reading 3300 level files.
// Shipped as "LevelsInfo/mode_data".
class LevelModeData {
public:
    static constexpr const char* RESOURCE = "LevelsInfo/mode_data";

    // A missing or broken file logs why and leaves the list empty: every level then
    // shows as mode 1.
    static LevelModeData Load();
    static std::optional<LevelModeData> Parse(std::string_view text, std::string* error);
    static std::string ToJson(const std::vector<int>& modes);

    // 1..3; a level the list does not cover gets mode 1 and one log line per run of the map.
    int GetGameMode(int levelID) const;
    int Count() const { return static_cast<int>(modes_.size()); }

private:
    std::vector<int> modes_;
    mutable bool loggedMissing_ = false;
};

}  // namespace hexpop
