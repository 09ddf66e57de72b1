/*
 * Turns the shipped JSON mode list into a plain vector and answers which mode a level has. Load
 * reads the resource and hands the text to Parse, which accepts the list as a whole or refuses it.
 * ToJson writes the same format back. Lookups outside the list fall back to mode 1, so callers
 * need no error handling.
 */
#include "levelmap/LevelModeData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace hexpop {

LevelModeData LevelModeData::Load() {
    const std::optional<std::string> text = engine::Resources::LoadText(RESOURCE);
    if (!text) {
        engine::Log::Error(std::string("Level map: the mode list ") + RESOURCE + " is missing; every level shows as mode 1");
        return {};
    }
    std::string error;
    std::optional<LevelModeData> parsed = Parse(*text, &error);
    if (!parsed) {
        engine::Log::Error(std::string("Level map: ") + RESOURCE + " is refused (" + error + "); every level shows as mode 1");
        return {};
    }
    return std::move(*parsed);
}

std::optional<LevelModeData> LevelModeData::Parse(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<LevelModeData> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The last argument turns exceptions off; bad text comes back as a discarded value, tested on
    // the next line.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return fail("not a JSON object");
    const auto list = root.find("listModeData");
    if (list == root.end() || !list->is_array()) return fail("no array \"listModeData\"");
    LevelModeData data;
    data.modes_.reserve(list->size());
    for (const nlohmann::json& entry : *list) {
        // Position stands for the level, so IDs must run 1, 2, 3 without gaps. After two entries
        // the third must carry levelID 3; a 4 there refuses the whole list.
        const int expected = static_cast<int>(data.modes_.size()) + 1;
        // The order matters: reading a key of a const JSON object is only valid once contains has
        // confirmed it.
        if (!entry.is_object() || !entry.contains("levelID") || !entry["levelID"].is_number_integer() ||
            entry["levelID"].get<int>() != expected) {
            return fail("entry " + std::to_string(expected) + " is not level " + std::to_string(expected));
        }
        const auto mode = entry.find("mode");
        // An unknown mode is drawn as mode 1, as the level loader plays it.
        const int m = (mode != entry.end() && mode->is_number_integer()) ? mode->get<int>() : 1;
        data.modes_.push_back(m >= 1 && m <= 3 ? m : 1);
    }
    return data;
}

std::string LevelModeData::ToJson(const std::vector<int>& modes) {
    // One level per line, so a diff shows which levels changed their mode.
    std::string out = "{\"listModeData\": [\n";
    // The comma is left off the last entry to keep the JSON valid. Modes {1, 3} give levelID 1
    // with mode 1, then levelID 2 with mode 3.
    for (size_t i = 0; i < modes.size(); ++i) {
        const nlohmann::json entry = {{"levelID", static_cast<int>(i) + 1}, {"mode", modes[i]}};
        out += " " + entry.dump() + (i + 1 < modes.size() ? ",\n" : "\n");
    }
    return out + "]}\n";
}

int LevelModeData::GetGameMode(int levelID) const {
    if (levelID >= 1 && levelID <= Count()) return modes_[static_cast<size_t>(levelID - 1)];
    // The flag is mutable so that this const lookup can limit itself to one warning per object,
    // whichever level is asked first.
    if (!loggedMissing_) {
        loggedMissing_ = true;
        engine::Log::Warning("Level map: level " + std::to_string(levelID) +
                             " is not in the mode list; levels it does not cover show as mode 1");
    }
    return 1;
}

}  // namespace hexpop
