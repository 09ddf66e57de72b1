/*
 * Reads tutorials from JSON text and keeps the usable ones. Parse checks the document's outline,
 * then passes each entry to ReadRecord, which fills a TutorialData or returns the reason it
 * cannot. A bad entry is reported and left out without stopping the others, while a document
 * without a proper list yields a fault and no tutorials. LoadShipped feeds the game's own resource
 * through the same path and logs the faults.
 */
#include "ui/TutorialDataFile.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "foundation/JsonRead.h"

namespace hexpop {

namespace {

using nlohmann::json;

// Names must match exactly, including case. An unknown one gives nullopt, so that the record is
// refused instead of quietly teaching a tap.
std::optional<TaughtAction> ActionNamed(const std::string& name) {
    if (name == "swap") return TaughtAction::Swap;
    if (name == "booster") return TaughtAction::Booster;
    if (name == "tap") return TaughtAction::Tap;
    return std::nullopt;
}

std::optional<TutorialData::TutorialType> TypeNamed(const std::string& name) {
    if (name == "image") return TutorialData::TutorialType::Image;
    if (name == "highlight") return TutorialData::TutorialType::Highlight;
    return std::nullopt;
}

// A value of the wrong kind counts as absent: a "type" of 5 reads as the fallback "image" and
// raises no fault.
std::string StringOr(const json& object, const char* key, const std::string& fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Three numbers, or nullopt when the key holds anything else; absent gives zero.
std::optional<engine::Vector3> ReadPoint(const json& object, const char* key) {
    auto it = object.find(key);
    // An absent point is not a fault; TutorialData takes an all-zero finger position as no finger.
    if (it == object.end()) return engine::Vector3{};
    if (!it->is_array() || it->size() != 3) return std::nullopt;
    float v[3];
    for (int i = 0; i < 3; ++i) {
        std::optional<float> f = jsonread::AsFloat((*it)[i]);
        if (!f) return std::nullopt;
        v[i] = *f;
    }
    return engine::Vector3{v[0], v[1], v[2]};
}

// Why the record cannot be used, or empty when it can.
std::string ReadRecord(const json& record, TutorialData& out) {
    // The reasons are phrased to follow "tutorial 3" in Parse's message. On a fault, out may be
    // partly filled, so the caller must discard it.
    if (!record.is_object()) return "is not an object";
    std::string fault;
    if (!jsonread::ReadInt(record, "level", out.level, fault) || out.level < 1) {
        return fault.empty() ? "has a level below 1" : fault;
    }
    // A level 12 record without an id becomes "level_12".
    out.id = StringOr(record, "id", "level_" + std::to_string(out.level));
    const std::optional<TutorialData::TutorialType> type = TypeNamed(StringOr(record, "type", "image"));
    if (!type) return "has an unknown type (use \"image\" or \"highlight\")";
    out.tutorialType = *type;
    const std::optional<TaughtAction> action = ActionNamed(StringOr(record, "taughtAction", "tap"));
    if (!action) return "teaches an unknown action (use \"swap\", \"booster\" or \"tap\")";
    out.taughtAction = *action;
    out.highlightPoint = StringOr(record, "highlightPoint", "");
    out.fingerAnim = StringOr(record, "fingerAnim", "press");
    // When the key is absent, the default from TutorialData stays in place; the same goes for
    // fingerAngle below.
    if (auto it = record.find("highlightSize"); it != record.end()) {
        std::optional<float> size = jsonread::AsFloat(*it);
        if (!size || *size <= 0) return "has a highlightSize that is not a positive number";
        out.highlightSize = *size;
    }
    const std::optional<engine::Vector3> start = ReadPoint(record, "fingerStartPos");
    const std::optional<engine::Vector3> end = ReadPoint(record, "fingerEndPos");
    if (!start || !end) return "has a finger position that is not three numbers";
    // ReadPoint gives zero for an absent key, so presence is tested first. Otherwise fingerOffset
    // would hold a zero offset where it should stay unset.
    if (record.contains("fingerOffset")) {
        const std::optional<engine::Vector3> offset = ReadPoint(record, "fingerOffset");
        if (!offset) return "has a fingerOffset that is not three numbers";
        out.fingerOffset = *offset;
    }
    if (auto it = record.find("fingerAngle"); it != record.end()) {
        std::optional<float> angle = jsonread::AsFloat(*it);
        if (!angle) return "has a fingerAngle that is not a number";
        out.fingerAngle = *angle;
    }
    out.fingerStartPos = *start;
    out.fingerEndPos = *end;
    if (auto pages = record.find("pages"); pages != record.end()) {
        if (!pages->is_array()) return "has pages that are not a list";
        for (const json& page : *pages) {
            if (!page.is_object()) return "has a page that is not an object";
            TutorialPage p;
            p.imageName = StringOr(page, "imageName", "");
            p.tutorialText = StringOr(page, "tutorialText", "");
            auto anim = page.find("useAnim");
            p.useAnim = anim != page.end() && anim->is_boolean() && anim->get<bool>();
            // useAnim alone does not make a page; it needs a picture name or a text as well.
            if (p.imageName.empty() && p.tutorialText.empty()) return "has a page with neither picture nor text";
            out.pages.push_back(std::move(p));
        }
    }
    // What a type requires can be judged only now, after the pages and the highlight point have
    // been read.
    if (out.tutorialType == TutorialData::TutorialType::Image && out.pages.empty()) return "is an image tutorial without pages";
    if (out.tutorialType == TutorialData::TutorialType::Highlight && !out.HasHighlight()) {
        return "is a highlight tutorial without a highlightPoint";
    }
    return {};
}

}  // namespace

TutorialDataFile::Result TutorialDataFile::Parse(std::string_view text, const std::string& source) {
    Result result;
    const std::optional<json> document = jsonread::Parse(text);
    if (!document || !document->is_object()) {
        result.faults.push_back(source + " is not a JSON object");
        return result;
    }
    auto list = document->find("tutorials");
    if (list == document->end() || !list->is_array()) {
        result.faults.push_back(source + " has no \"tutorials\" list");
        return result;
    }
    std::set<int> levels;
    std::set<std::string> ids;
    for (size_t i = 0; i < list->size(); ++i) {
        TutorialData record;
        std::string fault = ReadRecord((*list)[i], record);
        // The first usable record for a level wins, in file order; later ones are reported and
        // dropped.
        if (fault.empty() && levels.count(record.level)) fault = "is a second tutorial for level " + std::to_string(record.level);
        // Default ids take part too: a level 4 record without an id clashes with an earlier record
        // that calls itself "level_4".
        if (fault.empty() && ids.count(record.id)) fault = "uses the id \"" + record.id + "\" again";
        if (!fault.empty()) {
            result.faults.push_back(source + ": tutorial " + std::to_string(i + 1) + " " + fault + "; left out");
            continue;
        }
        // Only accepted records claim their level and id, so a faulty entry does not block a
        // correct one further down.
        levels.insert(record.level);
        ids.insert(record.id);
        result.tutorials.push_back(std::move(record));
    }
    return result;
}

std::vector<TutorialData> TutorialDataFile::LoadShipped() {
    const std::optional<std::string> text = engine::Resources::LoadText(kResource);
    // A missing resource is logged and gives an empty list, so the caller needs no separate
    // failure case.
    if (!text) {
        engine::Log::Error(std::string("The tutorials are missing (") + kResource + ".json); levels play without them");
        return {};
    }
    Result result = Parse(*text, std::string(kResource) + ".json");
    for (const std::string& fault : result.faults) engine::Log::Error(fault);
    // Returning a member of a local does not move by itself; without std::move the whole list
    // would be copied.
    return std::move(result.tutorials);
}

}  // namespace hexpop
