/*
 * Turns the text of a remote document into typed, range-checked values. Parse measures the nesting
 * first, then parses the JSON and looks up each known key, passing what it finds to Check. Check
 * accepts a value or gives a reason, and that reason ends up in the refused list while the other
 * keys carry on. Failures of the document as a whole set error and leave usable false.
 */
#include "services/RemoteConfigDocument.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "services/RemoteConfigKeys.h"

namespace hexpop {
namespace {

using nlohmann::json;

// Checked before parsing, so a hostile document cannot make the parser or the value's
// destructor recurse without bound.
bool NestsTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') {
            // Closing brackets lower the count again, so only nesting adds up and not siblings.
            // With a limit of 8, the ninth bracket open at the same time ends the scan.
            if (++depth > maxDepth) return true;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

// Remote services commonly hand every value over as text, so "true" and "16" are
// accepted beside true and 16.
std::optional<bool> ReadBool(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "true") return true;
        if (text == "false") return false;
    }
    return std::nullopt;
}

std::optional<long long> ReadWholeNumber(const json& value) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto big = value.get<unsigned long long>();
            // Values above the signed maximum would turn negative in the cast and could then be
            // reported with the wrong number, so they are refused first.
            if (big > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
            return static_cast<long long>(big);
        }
        return value.get<long long>();
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        long long number = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The whole text must be consumed: "16" gives 16, while "16.0", "16 " and "+16" are
        // refused, as is a number too large for long long. A JSON number written as 16.0 is
        // refused too, since it is not stored as an integer.
        if (!text.empty() && ec == std::errc{} && end == text.data() + text.size()) return number;
    }
    return std::nullopt;
}

std::optional<RemoteValue> Check(const RemoteConfigKey& key, const json& value, std::string& why) {
    if (key.IsBool()) {
        if (auto flag = ReadBool(value)) return *flag;
        why = "not true or false";
        return std::nullopt;
    }
    if (key.IsInt()) {
        auto number = ReadWholeNumber(value);
        if (!number) {
            why = "not a whole number";
            return std::nullopt;
        }
        // Both ends are accepted. The test is made on the long long before the cast to int below,
        // as 4294967297 would otherwise narrow to 1 and pass as a small number.
        if (*number < key.minimum || *number > key.maximum) {
            why = std::to_string(*number) + " is outside " + std::to_string(key.minimum) + ".." +
                  std::to_string(key.maximum);
            return std::nullopt;
        }
        return static_cast<int>(*number);
    }
    if (!value.is_string()) {
        why = "not a text";
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > key.maxLength) {
        why = "longer than " + std::to_string(key.maxLength) + " characters";
        return std::nullopt;
    }
    return text;
}

}  // namespace

RemoteConfigDocument RemoteConfigDocument::Parse(std::string_view text) {
    RemoteConfigDocument document;
    if (NestsTooDeep(text, kMaxDepth)) {
        document.error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return document;
    }
    // With exceptions off, bad text comes back as a discarded value instead of a throw.
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        document.error = "not valid JSON";
        return document;
    }
    if (!root.is_object()) {
        document.error = "not a JSON object of keys and values";
        return document;
    }
    // Set before the values are looked at: a document stays usable even if each of its values is
    // refused or it holds no known key.
    document.usable = true;
    for (const RemoteConfigKey& key : RemoteConfigKeys::All()) {
        auto found = root.find(std::string(key.name));
        if (found == root.end()) continue;
        std::string why;
        if (auto value = Check(key, *found, why)) {
            document.values.emplace(std::string(key.name), std::move(*value));
        } else {
            document.refused.push_back(std::string(key.name) + " (" + why + ")");
        }
    }
    return document;
}

}  // namespace hexpop
