// Feeds arbitrary bytes to the level loader and then to the colour resolution, as the
// board would. Any crash, sanitizer report or broken promise about the grid is a fault.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "bubble/MathUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/MapLoader.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;

    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto map = hexpop::MapLoader::ParseMap(text, "Levels/level_fuzz", &error);
    if (!map) {
        Check(!error.empty());
        return 0;
    }
    Check(map->row >= 1 && map->row <= hexpop::MapData::kMaxRows);
    Check(map->col == hexpop::MapData::kColumns);
    Check(map->bubbles.size() == static_cast<size_t>(map->row));
    for (const auto& row : map->bubbles) Check(row.size() == static_cast<size_t>(map->col));
    Check(map->targetScores.size() >= 3);

    engine::Random::InitState(static_cast<uint32_t>(size));
    hexpop::MathUtils::ConverRandomColor(map->bubbles, map->row, map->col);
    const auto& colors = hexpop::MathUtils::globalListColors;
    Check(!colors.empty() && colors.size() <= 7);
    for (int c : colors) Check(c >= 0 && c < 7);
    return 0;
}
