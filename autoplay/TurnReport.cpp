#include "autoplay/TurnReport.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "foundation/EnumNames.h"

namespace autoplay {
namespace {

std::ostream* gOut = nullptr;
bool gFinalWritten = false;

std::optional<nlohmann::json> ParseObject(std::string_view line, std::string_view kind) {
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto it = j.find("type");
    if (it == j.end() || !it->is_string() || it->get<std::string>() != kind) return std::nullopt;
    return j;
}

// Reads an integer member; false when it is absent or of another type.
template <class T>
bool Get(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<T>();
    return true;
}

}  // namespace

void TurnReport::Enable(std::ostream& out) {
    gOut = &out;
    gFinalWritten = false;
}

void TurnReport::Disable() {
    gOut = nullptr;
    gFinalWritten = false;
}

bool TurnReport::Enabled() { return gOut != nullptr; }

bool TurnReport::FinalWritten() { return gFinalWritten; }

void TurnReport::BeginLevel() { gFinalWritten = false; }

void TurnReport::WriteTurn(const TurnRecord& turn) {
    if (!gOut) return;
    *gOut << FormatTurn(turn) << '\n' << std::flush;
}

void TurnReport::WriteFinal(const FinalRecord& final) {
    if (!gOut || gFinalWritten) return;
    gFinalWritten = true;
    *gOut << FormatFinal(final) << '\n' << std::flush;
}

std::string TurnReport::FormatTurn(const TurnRecord& turn) {
    nlohmann::ordered_json j;
    j["type"] = "turn";
    j["turn"] = turn.turn;
    j["color"] = std::string(hexpop::ToString(turn.color));
    j["landed"] = turn.landed;
    if (turn.landed) {
        j["cell"] = {{"row", turn.row}, {"col", turn.col}};
    } else {
        j["cell"] = nullptr;
    }
    j["burst"] = turn.burst;
    j["dropped"] = turn.dropped;
    j["movesLeft"] = turn.movesLeft;
    return j.dump();
}

std::string TurnReport::FormatFinal(const FinalRecord& final) {
    nlohmann::ordered_json j;
    j["type"] = "final";
    j["level"] = final.level;
    j["result"] = !final.error.empty() ? "error" : final.won ? "won" : "lost";
    if (!final.error.empty()) j["error"] = final.error;
    j["movesLeft"] = final.movesLeft;
    j["stars"] = final.stars;
    j["turns"] = final.turns;
    j["seed"] = final.seed;
    return j.dump();
}

std::optional<TurnRecord> TurnReport::ParseTurn(std::string_view line) {
    auto j = ParseObject(line, "turn");
    if (!j) return std::nullopt;
    TurnRecord t;
    auto color = j->find("color");
    auto landed = j->find("landed");
    if (color == j->end() || !color->is_string() || landed == j->end() || !landed->is_boolean()) return std::nullopt;
    auto parsedColor = hexpop::ParseBubbleColor(color->get<std::string>());
    if (!parsedColor) return std::nullopt;
    t.color = *parsedColor;
    t.landed = landed->get<bool>();
    if (!Get(*j, "turn", t.turn) || !Get(*j, "burst", t.burst) || !Get(*j, "dropped", t.dropped) ||
        !Get(*j, "movesLeft", t.movesLeft)) {
        return std::nullopt;
    }
    if (t.landed) {
        auto cell = j->find("cell");
        if (cell == j->end() || !cell->is_object() || !Get(*cell, "row", t.row) || !Get(*cell, "col", t.col)) {
            return std::nullopt;
        }
    }
    return t;
}

std::optional<FinalRecord> TurnReport::ParseFinal(std::string_view line) {
    auto j = ParseObject(line, "final");
    if (!j) return std::nullopt;
    FinalRecord f;
    auto result = j->find("result");
    if (result == j->end() || !result->is_string()) return std::nullopt;
    const std::string text = result->get<std::string>();
    if (text != "won" && text != "lost" && text != "error") return std::nullopt;
    f.won = text == "won";
    if (text == "error") {
        auto error = j->find("error");
        f.error = error != j->end() && error->is_string() ? error->get<std::string>() : "unknown";
    }
    if (!Get(*j, "level", f.level) || !Get(*j, "movesLeft", f.movesLeft) || !Get(*j, "stars", f.stars) ||
        !Get(*j, "turns", f.turns) || !Get(*j, "seed", f.seed)) {
        return std::nullopt;
    }
    return f;
}

}  // namespace autoplay
