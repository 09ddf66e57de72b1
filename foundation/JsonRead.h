#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace hexpop::jsonread {

// Type-checked reads from parsed JSON. None of them throws: a value of the wrong type
// or out of range gives nullopt / false and, where asked, a fault text naming the key.

// An int from a JSON number that is whole and fits in 32 bits (3 and 3.0 both read as 3).
std::optional<int> AsInt(const nlohmann::json& value);
std::optional<float> AsFloat(const nlohmann::json& value);

// Member `key` of `object` as an int. Absent: `fallback` when given, otherwise a fault.
bool ReadInt(const nlohmann::json& object, std::string_view key, int& out, std::string& fault,
             std::optional<int> fallback = std::nullopt);

// Member `key` as an array of ints. Absent: an empty array when `optional`, otherwise a fault.
bool ReadIntArray(const nlohmann::json& object, std::string_view key, std::vector<int>& out,
                  std::string& fault, bool optional = false);

// Parses text into JSON without throwing; nullopt when it is not JSON.
std::optional<nlohmann::json> Parse(std::string_view text);

}  // namespace hexpop::jsonread
