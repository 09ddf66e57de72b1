/*
 * Turns untrusted JSON values into plain numbers by testing type and range before each narrowing
 * cast. AsInt holds the whole-number rule, and both keyed readers go through it, adding the key to
 * the fault text when it refuses a value. Parse comes first and yields the document that the
 * readers then look into.
 */
#include "foundation/JsonRead.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace hexpop::jsonread {

std::optional<int> AsInt(const nlohmann::json& value) {
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    // Unsigned has to be tested first, because the library also counts unsigned values as
    // integers. Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        uint64_t v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(kMax)) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_integer()) {
        int64_t v = value.get<int64_t>();
        if (v < kMin || v > kMax) return std::nullopt;
        return static_cast<int>(v);
    }
    if (value.is_number_float()) {
        double v = value.get<double>();
        // 3.5 fails here since its floor is 3; infinities and NaN are refused before the
        // comparison.
        if (!std::isfinite(v) || v != std::floor(v)) return std::nullopt;
        if (v < static_cast<double>(kMin) || v > static_cast<double>(kMax)) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<float> AsFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    double v = value.get<double>();
    // Checked while still a double: 1e39 is finite there but does not fit a float.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
}

bool ReadInt(const nlohmann::json& object, std::string_view key, int& out, std::string& fault,
             std::optional<int> fallback) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (fallback) {
            // The fallback covers absence only. A key that is present with null or a wrong type is
            // still a fault, and then out keeps its earlier value.
            out = *fallback;
            return true;
        }
        fault = "\"" + std::string(key) + "\" is missing";
        return false;
    }
    auto value = AsInt(*it);
    if (!value) {
        fault = "\"" + std::string(key) + "\" is not a whole number in range";
        return false;
    }
    out = *value;
    return true;
}

bool ReadIntArray(const nlohmann::json& object, std::string_view key, std::vector<int>& out,
                  std::string& fault, bool optional) {
    out.clear();
    auto it = object.find(key);
    if (it == object.end()) {
        if (optional) return true;
        fault = "\"" + std::string(key) + "\" is missing";
        return false;
    }
    if (!it->is_array()) {
        fault = "\"" + std::string(key) + "\" is not an array";
        return false;
    }
    out.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        auto value = AsInt((*it)[i]);
        if (!value) {
            fault = "\"" + std::string(key) + "\"[" + std::to_string(i) + "] is not a whole number in range";
            // One bad element rejects the whole array, so a caller never sees the part read before
            // it.
            out.clear();
            return false;
        }
        out.push_back(*value);
    }
    return true;
}

std::optional<nlohmann::json> Parse(std::string_view text) {
    // The reader reports bad text as a discarded value; the catch covers what it can still
    // throw (running out of memory on absurd input) so that nothing reaches the game.
    try {
        auto parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (parsed.is_discarded()) return std::nullopt;
        return parsed;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace hexpop::jsonread
