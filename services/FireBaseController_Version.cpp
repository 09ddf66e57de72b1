#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/device/Device.h"
#include "foundation/PlayerData.h"
#include "services/FireBaseController.h"

namespace hexpop {
namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// "1.10" -> {1, 10}; nullopt when a part is not a whole number.
std::optional<std::vector<long>> VersionParts(const std::string& version) {
    std::vector<long> parts;
    for (const std::string& part : Split(version, '.')) {
        long number = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (part.empty() || ec != std::errc{} || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(number);
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// Whether the running version is older than the announced one. Versions compare part by
// part as numbers ("1.9" is older than "1.10"); a version that is not made of numbers
// counts as older whenever the two differ.
bool IsOlder(const std::string& running, const std::string& announced) {
    auto a = VersionParts(running);
    auto b = VersionParts(announced);
    if (!a || !b) return running != announced;
    const size_t n = std::max(a->size(), b->size());
    for (size_t i = 0; i < n; ++i) {
        const long x = i < a->size() ? (*a)[i] : 0;
        const long y = i < b->size() ? (*b)[i] : 0;
        if (x != y) return x < y;
    }
    return false;
}

}  // namespace

void FireBaseController::CheckCurrentVersion() {
    const std::string checked = PlayerData::GetString(LIST_VERSION_CHECKED_KEY, "");
    for (const std::string& version : Split(checked, ',')) {
        if (version == latest_app_version_value) return;
    }
    // A build newer than the announced one is not asked to "update" to it.
    if (!IsOlder(engine::Device::AppVersion(), latest_app_version_value)) return;
    showUpdatePopup = true;
    PlayerData::SetString(LIST_VERSION_CHECKED_KEY, checked + "," + latest_app_version_value);
}

}  // namespace hexpop
