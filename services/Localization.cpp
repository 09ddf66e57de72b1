/*
 * Looks up texts in a table for the current language that is filled on first use. Changing the
 * language only marks the table as stale, and the next Get reads the new file. Language, table and
 * list of reported gaps sit in one static object shared by all callers.
 */
#include "services/Localization.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/JsonRead.h"

namespace hexpop {
namespace {

constexpr const char* kDefaultLanguage = "en";

struct Texts {
    std::string language = kDefaultLanguage;
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> terms;
    std::set<std::string, std::less<>> reportedMissing;
};

Texts& Current() {
    static Texts texts;
    return texts;
}

void Load(Texts& texts) {
    // Set before reading, so a missing or malformed file is logged once and not read again on
    // every Get.
    texts.loaded = true;
    // Cleared before any early return, so a failed load never shows texts of the previous
    // language.
    texts.terms.clear();
    const std::string path = "Localization/" + texts.language;
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Error("Localisation " + path + " is missing; terms show their names");
        return;
    }
    auto parsed = jsonread::Parse(*text);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("Localisation " + path + " is not a JSON object; terms show their names");
        return;
    }
    for (const auto& [term, value] : parsed->items()) {
        if (value.is_string()) {
            texts.terms.emplace(term, value.get<std::string>());
        } else {
            // The entry is left out, so Get later treats the term as missing and returns its name.
            engine::Log::Error("Localisation " + path + ": the text of \"" + term + "\" is not a string");
        }
    }
}

}  // namespace

std::string Localization::Get(std::string_view term) {
    Texts& texts = Current();
    if (!texts.loaded) Load(texts);
    auto it = texts.terms.find(term);
    if (it != texts.terms.end()) return it->second;
    // The insert succeeds only the first time, which limits the warning to one per term until the
    // language is set again.
    if (texts.reportedMissing.emplace(term).second) {
        engine::Log::Warning("Localisation term \"" + std::string(term) + "\" has no text in \"" + texts.language +
                             "\"");
    }
    return std::string(term);
}

void Localization::SetLanguage(std::string_view language) {
    Texts& texts = Current();
    texts.language = std::string(language);
    texts.loaded = false;
    texts.reportedMissing.clear();
}

const std::string& Localization::Language() { return Current().language; }

void Localization::Reset() { SetLanguage(kDefaultLanguage); }

}  // namespace hexpop
