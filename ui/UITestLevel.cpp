/*
 * Turns typed text into a level and switches to the main scene in that level's mode. LoadScene
 * runs ParseLevel first, then reads the map, and stores the level once both have succeeded, so a
 * refusal leaves the current level as it was.
 */
#include "ui/UITestLevel.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "presentation/LoadingManager.h"

namespace hexpop {

void UITestLevel::Start() {
    if (text) text->SetText("Level " + std::to_string(PlayerData::CurrentLevel()));
}

std::optional<int> UITestLevel::ParseLevel(const std::string& typed, std::string& why) {
    const size_t first = typed.find_first_not_of(' ');
    const size_t last = typed.find_last_not_of(' ');
    if (first == std::string::npos) {
        why = "Type a level number";
        return std::nullopt;
    }
    // Spaces at the ends are cut, so " 12 " becomes "12"; one in the middle stays and fails the
    // parse.
    const std::string digits = typed.substr(first, last - first + 1);
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The parse stops at the first character it cannot use: "12a" gives 12 but ends short of the
    // text. A number too large for an int comes back as an error.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        why = "'" + digits + "' is not a level number";
        return std::nullopt;
    }
    // "0" and "-3" parse as numbers and are refused here, before a resource name is built from
    // them.
    if (level < 1 || level > GameDefine::MAX_LEVEL ||
        !engine::Resources::Exists(MapLoader::LevelResourceName(level), {".json"})) {
        why = "There is no level " + digits;
        return std::nullopt;
    }
    return level;
}

bool UITestLevel::LoadScene() {
    std::string why;
    const std::optional<int> level = ParseLevel(input ? input->text() : std::string(), why);
    if (!level) {
        engine::Log::Warning("Test level: " + why);
        if (message) message->SetText(why);
        return false;
    }
    std::string error;
    const auto map = MapLoader::GetMap(*level, &error);
    if (!map) {
        why = "Level " + std::to_string(*level) + " cannot be read: " + error;
        engine::Log::Warning("Test level: " + why);
        if (message) message->SetText(why);
        return false;
    }
    PlayerData::SetCurrentLevel(*level);
    LoadingManager::ChangeScene(GameManager::SCENE_MAINSCENE, map->levelMode);
    return true;
}

}  // namespace hexpop
