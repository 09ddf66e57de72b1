/*
 * Turns the sound manifest into a flat table with one row per cue. Load reads the text and derives
 * the folder that clip names are relative to, then Parse walks the JSON entries, loads each clip
 * once and gives every accepted cue of that entry its own row sharing the clip. Bad input does not
 * stop the game: an unreadable manifest gives an empty table, and an unusable entry or cue is
 * passed over.
 */
#include "presentation/AudioTableData.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/EnumNames.h"

namespace hexpop {

using nlohmann::json;

AudioTableData AudioTableData::Load(std::string_view manifestPath) {
    std::optional<std::string> text = engine::Resources::LoadText(manifestPath);
    if (!text) {
        engine::Log::Error("Sounds: no manifest at " + std::string(manifestPath) + "; the game plays no sound");
        return {};
    }
    std::string folder(manifestPath);
    const size_t slash = folder.find_last_of('/');
    // "Sounds/manifest" gives the folder "Sounds"; a path without a slash gives an empty folder,
    // and Parse then uses the clip names without a prefix.
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
    return Parse(*text, folder);
}

AudioTableData AudioTableData::Parse(std::string_view manifestText, std::string_view soundsFolder) {
    AudioTableData table;
    // The last argument turns exceptions off, so broken JSON comes back as a discarded value,
    // which the next check catches.
    json doc = json::parse(manifestText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_array()) {
        engine::Log::Error("Sounds: the manifest is not a list of sounds; the game plays no sound");
        return table;
    }
    // Shared by all entries, so a cue claimed twice is caught even when the two claims sit under
    // different clips. The first one in manifest order wins.
    std::set<TypeAudio> seen;
    for (const json& sound : doc["sounds"]) {
        if (!sound.is_object() || !sound.contains("name") || !sound["name"].is_string()) continue;
        const std::string name = sound["name"].get<std::string>();
        std::string path = soundsFolder.empty() ? name : std::string(soundsFolder) + "/" + name;
        std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(path);
        const bool loop = sound.value("loop", false);
        // Integers count as numbers too. A missing or non-numeric volume becomes 1, and the value
        // is not clamped to a range.
        const float volume = sound.contains("volume") && sound["volume"].is_number() ? sound["volume"].get<float>() : 1.0f;
        if (!sound.contains("cues") || !sound["cues"].is_array()) continue;
        for (const json& cue : sound["cues"]) {
            std::optional<TypeAudio> type = cue.is_string() ? ParseTypeAudio(cue.get<std::string>()) : std::nullopt;
            if (!type) {
                engine::Log::Warning("Sounds: unknown cue " + cue.dump() + " for " + name);
                continue;
            }
            if (!seen.insert(*type).second) {
                engine::Log::Warning("Sounds: cue " + std::string(ToString(*type)) + " has two clips; " + name +
                                     " is ignored");
                continue;
            }
            table.listInputAudio.push_back(InputAudio{*type, clip, loop, volume});
        }
    }
    return table;
}

}  // namespace hexpop
