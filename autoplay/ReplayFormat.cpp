/*
 * Reads a replay's JSON text into a Replay and writes a Replay back as text. Parse works down the
 * document in a fixed order: blank text, JSON syntax, version, level, seed, screen, then the
 * action list. It stops at the first fault, so a message may assume that everything before it was
 * in order. The readers for the screen and for one action return an empty string on success and
 * the fault's text otherwise, which Parse wraps with Fail. The Replay is filled in locally and
 * handed out only after the last action has passed.
 */
#include "autoplay/ReplayFormat.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace autoplay {
namespace {

using Json = nlohmann::json;

// A whole number within [lo, hi]; false for anything else (text, fractions, booleans).
bool WholeIn(const Json& value, long long lo, long long hi, long long& out) {
    // The JSON type is checked, not the value, so 5.0 is refused just as 5.5 is. A literal too big
    // for 64 bits is parsed as a floating-point number and fails here too.
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) {
        const auto u = value.get<unsigned long long>();
        // Compared while still unsigned: 18446744073709551615 cast first would become -1 and could
        // slip under hi. This needs hi to be zero or more, as it is in the calls here.
        if (u > static_cast<unsigned long long>(hi)) return false;
        out = static_cast<long long>(u);
    } else {
        out = value.get<long long>();
    }
    // The value may already be in out when the range test fails, so callers read it only after
    // true.
    return out >= lo && out <= hi;
}

// A value as the file wrote it, cut short: an error line stays one readable line.
std::string Shown(const Json& value) {
    constexpr size_t kMaxShown = 40;
    // The replace handler writes a substitute for bytes that are not valid UTF-8, where the
    // default handler would throw while an error message is being built.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

std::string Range(std::string_view what, long long lo, long long hi) {
    return std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
}

// Reads one action; "" when it is fine, otherwise what is wrong with it.
std::string ReadAction(const Json& j, size_t index, std::optional<int> previousFrame, ReplayAction& out) {
    // The index counts from 0 and the message from 1, the same numbering ReplayPlayer uses in its
    // log lines.
    const std::string where = "action " + std::to_string(index + 1);
    if (!j.is_object()) return where + " must be a JSON object";
    auto type = j.find("type");
    if (type == j.end() || !type->is_string()) {
        return where + " needs a \"type\" of \"shot\", \"swap\" or \"booster\"";
    }
    const auto& name = type->get_ref<const std::string&>();
    if (name == "shot") {
        out.type = ReplayAction::Type::Shot;
        auto aim = j.find("aim");
        if (aim == j.end()) return where + " is a shot without an \"aim\"";
        if (!aim->is_number()) return where + ": the aim must be a number of degrees, got " + Shown(*aim);
        out.aim = aim->get<double>();
        // Both ends are allowed here. The launcher's own range is known only once the level runs,
        // so ReplayPlayer::TryStart tests the aim against it again.
        if (!std::isfinite(out.aim) || out.aim < 0.0 || out.aim > 180.0) {
            return where + ": the aim must be from 0 to 180 degrees, got " + Shown(*aim);
        }
    } else if (name == "swap") {
        out.type = ReplayAction::Type::Swap;
    } else if (name == "booster") {
        out.type = ReplayAction::Type::Booster;
    } else {
        return where + " has the unknown type " + Shown(*type) + " (known: \"shot\", \"swap\", \"booster\")";
    }
    // A null frame counts as no frame, which leaves the action to be played as soon as the game
    // takes input.
    if (auto frame = j.find("frame"); frame != j.end() && !frame->is_null()) {
        long long value = 0;
        if (!WholeIn(*frame, 0, std::numeric_limits<int>::max(), value)) {
            return where + ": " + Range("the frame", 0, std::numeric_limits<int>::max());
        }
        out.frame = static_cast<int>(value);
        // Equal frames pass; only going backwards is refused, because the player works through the
        // list strictly in order and would reach the earlier frame too late.
        if (previousFrame && *out.frame < *previousFrame) {
            return where + ": frame " + std::to_string(*out.frame) + " comes before the frame " +
                   std::to_string(*previousFrame) + " of an earlier action";
        }
    }
    return {};
}

std::string ReadScreen(const Json& j, Replay& out) {
    if (!j.is_object()) return "\"screen\" must be an object with \"width\" and \"height\"";
    long long w = 0, h = 0;
    auto width = j.find("width");
    auto height = j.find("height");
    // The end() tests come first in each pair, so a missing side is never dereferenced. Nothing is
    // written to the replay until both sides are valid.
    if (width == j.end() || !WholeIn(*width, 1, ReplayFormat::kMaxScreenSide, w) || height == j.end() ||
        !WholeIn(*height, 1, ReplayFormat::kMaxScreenSide, h)) {
        return Range("the screen's width and height", 1, ReplayFormat::kMaxScreenSide);
    }
    out.screenWidth = static_cast<int>(w);
    out.screenHeight = static_cast<int>(h);
    return {};
}

ReplayFormat::Result Fail(std::string error) { return {std::nullopt, std::move(error)}; }

// The ordered JSON type keeps keys in the order they are set, where the plain one would sort them,
// so the written text stays stable. The aim is left out for swaps and boosters, and a missing
// frame is left out rather than written as a number, so that it reads back as absent.
nlohmann::ordered_json ActionJson(const ReplayAction& a) {
    nlohmann::ordered_json j;
    switch (a.type) {
        case ReplayAction::Type::Shot: j["type"] = "shot"; break;
        case ReplayAction::Type::Swap: j["type"] = "swap"; break;
        case ReplayAction::Type::Booster: j["type"] = "booster"; break;
    }
    if (a.type == ReplayAction::Type::Shot) j["aim"] = a.aim;
    if (a.frame) j["frame"] = *a.frame;
    return j;
}

}  // namespace

ReplayFormat::Result ReplayFormat::Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return Fail("the file is empty");
    // With exceptions turned off, bad syntax comes back as a discarded value, which the next line
    // turns into an ordinary error.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) return Fail("the file is not JSON");
    if (!j.is_object()) return Fail("the file must hold one JSON object");

    Replay replay;
    long long value = 0;
    auto version = j.find("version");
    if (version == j.end()) return Fail("\"version\" is missing (this game reads version 1)");
    // Both bounds are the same constant, so exactly one version is accepted.
    if (!WholeIn(*version, Replay::kVersion, Replay::kVersion, value)) {
        return Fail("version " + Shown(*version) + " is not supported (this game reads version 1)");
    }
    auto level = j.find("level");
    if (level == j.end() || !WholeIn(*level, 1, kMaxLevel, value)) return Fail(Range("\"level\"", 1, kMaxLevel));
    replay.level = static_cast<int>(value);
    // A missing or null seed leaves the optional empty, which is different from seed 0: that one
    // is a real seed and is kept.
    if (auto seed = j.find("seed"); seed != j.end() && !seed->is_null()) {
        if (!WholeIn(*seed, 0, std::numeric_limits<uint32_t>::max(), value)) {
            return Fail(Range("\"seed\"", 0, std::numeric_limits<uint32_t>::max()));
        }
        replay.seed = static_cast<uint32_t>(value);
    }
    // Without a screen the defaults of 720 by 1280 stand. Unlike the seed, a null screen is a
    // fault, since ReadScreen wants an object.
    if (auto screen = j.find("screen"); screen != j.end()) {
        if (std::string error = ReadScreen(*screen, replay); !error.empty()) return Fail(error);
    }
    auto actions = j.find("actions");
    if (actions == j.end() || !actions->is_array()) return Fail("\"actions\" must be a list of actions");
    if (actions->empty()) return Fail("the replay has no actions");
    if (actions->size() > kMaxActions) {
        return Fail("the replay has more than " + std::to_string(kMaxActions) + " actions");
    }
    std::optional<int> previousFrame;
    for (size_t i = 0; i < actions->size(); ++i) {
        ReplayAction action;
        if (std::string error = ReadAction((*actions)[i], i, previousFrame, action); !error.empty()) return Fail(error);
        // An action without a frame leaves the last known frame in place. With frames 30, none, 20
        // the third action is still compared with 30 and refused.
        if (action.frame) previousFrame = action.frame;
        replay.actions.push_back(action);
    }
    return {std::move(replay), {}};
}

std::string ReplayFormat::Format(const Replay& replay) {
    nlohmann::ordered_json head;
    head["version"] = replay.version;
    head["level"] = replay.level;
    if (replay.seed) head["seed"] = *replay.seed;
    head["screen"] = {{"width", replay.screenWidth}, {"height", replay.screenHeight}};
    std::string text = head.dump();
    // Only the outer object's brace goes; the one that closes the screen object stays. This relies
    // on dump() without indentation, which ends in the brace itself.
    text.pop_back();  // the closing brace: the actions follow, one per line
    text += ",\"actions\":[";
    for (size_t i = 0; i < replay.actions.size(); ++i) {
        text += i == 0 ? "\n  " : ",\n  ";
        text += ActionJson(replay.actions[i]).dump();
    }
    text += replay.actions.empty() ? "]}\n" : "\n]}\n";
    return text;
}

}  // namespace autoplay
