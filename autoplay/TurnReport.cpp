/*
 * Turns turn and level records into single-line JSON objects and reads such lines back. Writing
 * depends on state shared by the whole file: the output stream, where null means reporting is off,
 * the board flag, and a mark that lets one final line through until BeginLevel, Enable or Disable
 * resets it. The Format functions use ordered JSON, so keys appear in the order they are set. The
 * Parse functions check the type of a required member before using it and answer nullopt when it
 * does not fit; cleared, conversions and board are written but not read back.
 */
#include "autoplay/TurnReport.h"

#include <ostream>

#include <nlohmann/json.hpp>

#include "foundation/EnumNames.h"

namespace autoplay {
namespace {

std::ostream* gOut = nullptr;
bool gFinalWritten = false;
bool gWithBoard = false;

// The names returned here must match the three keys ClearedJson creates, because it uses them to
// pick the array to append to.
const char* ReasonName(hexpop::RemovalReason reason) {
    switch (reason) {
        case hexpop::RemovalReason::Burst: return "burst";
        case hexpop::RemovalReason::Dropped: return "dropped";
        case hexpop::RemovalReason::Effect: return "effect";
    }
    return "effect";
}

nlohmann::ordered_json KindAndColor(hexpop::BubbleType type, hexpop::BubbleColor color) {
    return {{"kind", std::string(hexpop::ToString(type))}, {"color", std::string(hexpop::ToString(color))}};
}

nlohmann::ordered_json ClearedJson(const std::map<hexpop::TurnTally::Key, int>& cleared) {
    // Creating the arrays up front keeps all three keys in the line, in this order, even on a turn
    // that cleared nothing.
    nlohmann::ordered_json j = {{"burst", nlohmann::ordered_json::array()},
                                {"dropped", nlohmann::ordered_json::array()},
                                {"effect", nlohmann::ordered_json::array()}};
    for (const auto& [key, count] : cleared) {
        nlohmann::ordered_json entry = KindAndColor(key.type, key.color);
        entry["count"] = count;
        j[ReasonName(key.reason)].push_back(entry);
    }
    return j;
}

nlohmann::ordered_json ConversionsJson(const std::vector<hexpop::TurnTally::Conversion>& conversions) {
    nlohmann::ordered_json j = nlohmann::ordered_json::array();
    for (const auto& c : conversions) {
        // Each inner pair starts with a string, which makes the JSON library build an object here
        // instead of an array of arrays.
        j.push_back({{"row", c.cell.R},
                     {"col", c.cell.C},
                     {"from", KindAndColor(c.fromType, c.fromColor)},
                     {"to", KindAndColor(c.toType, c.toColor)}});
    }
    return j;
}

nlohmann::ordered_json BoardJson(const std::vector<BoardCellRecord>& board) {
    nlohmann::ordered_json j = nlohmann::ordered_json::array();
    for (const BoardCellRecord& cell : board) {
        nlohmann::ordered_json entry = {{"row", cell.row}, {"col", cell.col}, {"id", cell.id}};
        // Merges kind and color straight into the cell's object after id, whereas a conversion
        // nests them under from and to.
        entry.update(KindAndColor(cell.type, cell.color));
        entry["items"] = nlohmann::ordered_json::array();
        for (hexpop::ItemType item : cell.items) entry["items"].push_back(std::string(hexpop::ToString(item)));
        j.push_back(entry);
    }
    return j;
}

std::optional<nlohmann::json> ParseObject(std::string_view line, std::string_view kind) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which the next line rejects.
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
    // The number 3 passes, while 3.0 and "3" are refused. On refusal `out` keeps its old value, so
    // a caller may ignore the result and fall back on the field's default.
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<T>();
    return true;
}

}  // namespace

void TurnReport::Enable(std::ostream& out, bool withBoard) {
    // Just the address is kept: the stream belongs to the caller and has to outlive reporting, up
    // to Disable or the next Enable.
    gOut = &out;
    gFinalWritten = false;
    gWithBoard = withBoard;
}

void TurnReport::Disable() {
    gOut = nullptr;
    gFinalWritten = false;
    gWithBoard = false;
}

bool TurnReport::Enabled() { return gOut != nullptr; }
bool TurnReport::WithBoard() { return gOut != nullptr && gWithBoard; }

bool TurnReport::FinalWritten() { return gFinalWritten; }

void TurnReport::BeginLevel() { gFinalWritten = false; }

void TurnReport::WriteTurn(const TurnRecord& turn) {
    if (!gOut) return;
    *gOut << FormatTurn(turn) << '\n' << std::flush;
}

void TurnReport::WriteFinal(const FinalRecord& final) {
    // With no stream the mark stays unset, so FinalWritten does not claim a line that was never
    // sent.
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
    j["goalLeft"] = turn.goalLeft;
    j["cleared"] = ClearedJson(turn.cleared);
    j["conversions"] = ConversionsJson(turn.conversions);
    // Booster and board are left out entirely when unset, unlike cell, which is present as null
    // for a shot that did not land.
    if (turn.booster) j["booster"] = {{"type", turn.booster->type}, {"cleared", turn.booster->cleared}};
    if (turn.board) j["board"] = BoardJson(*turn.board);
    return j.dump();
}

std::string TurnReport::FormatFinal(const FinalRecord& final) {
    nlohmann::ordered_json j;
    j["type"] = "final";
    j["level"] = final.level;
    // The first match wins: an error text outranks won, won outranks unfinished, and lost is what
    // remains when none of them holds.
    j["result"] = !final.error.empty() ? "error" : final.won ? "won" : final.unfinished ? "unfinished" : "lost";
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
    // The result is ignored on purpose: a line without goalLeft is still accepted and keeps the
    // default 0, while the four numbers above are required.
    Get(*j, "goalLeft", t.goalLeft);
    // A missing booster is fine, but a malformed one rejects the whole line. Calling find before
    // the is_object test works because the library returns end() for a value that is not an
    // object.
    if (auto booster = j->find("booster"); booster != j->end()) {
        auto type = booster->find("type");
        BoosterUse use;
        if (!booster->is_object() || type == booster->end() || !type->is_string() ||
            !Get(*booster, "cleared", use.cleared)) {
            return std::nullopt;
        }
        use.type = type->get<std::string>();
        t.booster = use;
    }
    // The cell is required just for a landed shot; otherwise row and col stay at -1.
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
    // Lost has no field of its own: it reads back as won and unfinished both false with an empty
    // error.
    if (text != "won" && text != "lost" && text != "error" && text != "unfinished") return std::nullopt;
    f.won = text == "won";
    f.unfinished = text == "unfinished";
    if (text == "error") {
        auto error = j->find("error");
        // FormatFinal recognises an error by its non-empty text, so a line that lacks the text
        // gets a placeholder and remains an error.
        f.error = error != j->end() && error->is_string() ? error->get<std::string>() : "unknown";
    }
    if (!Get(*j, "level", f.level) || !Get(*j, "movesLeft", f.movesLeft) || !Get(*j, "stars", f.stars) ||
        !Get(*j, "turns", f.turns) || !Get(*j, "seed", f.seed)) {
        return std::nullopt;
    }
    return f;
}

}  // namespace autoplay
