#include "autoplay/CasualAim.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Vector.h"

namespace autoplay {
namespace {

// How often the player goes for the best, second and third outcome seen.
constexpr float kPickWeights[] = {0.62f, 0.25f, 0.13f};

}  // namespace

float CasualAim::Unit() {
    // splitmix64: small, fast, the same on every machine.
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

float CasualAim::AimError() {
    // Two draws added: small errors are common, the full error is rare.
    return (Unit() + Unit() - 1.0f) * kAimNoiseDegrees;
}

std::optional<size_t> CasualAim::Choose(const std::vector<AimFinder::Aim>& aims, const std::vector<float>& scores) {
    // The best-looking aim per landing cell (or per "bursts in the air"), centre of its run.
    struct Option {
        float score;
        size_t index;
    };
    std::map<std::pair<int, int>, std::vector<size_t>> byCell;
    for (size_t i = 0; i < aims.size(); ++i) {
        const AimFinder::Aim& aim = aims[i];
        if (!aim.valid || aim.bounces > kMaxBounces || scores[i] <= -1e8f) continue;
        byCell[aim.lands ? std::make_pair(aim.cell.R, aim.cell.C) : std::make_pair(-1, -1)].push_back(i);
    }
    std::vector<Option> options;
    for (const auto& [cell, indices] : byCell) options.push_back({scores[indices.front()], indices[indices.size() / 2]});
    if (options.empty()) return std::nullopt;
    std::stable_sort(options.begin(), options.end(), [](const Option& a, const Option& b) { return a.score > b.score; });

    const size_t count = std::min(options.size(), std::size(kPickWeights));
    float total = 0;
    for (size_t i = 0; i < count; ++i) total += kPickWeights[i];
    float draw = Unit() * total;
    for (size_t i = 0; i < count; ++i) {
        draw -= kPickWeights[i];
        if (draw < 0) return options[i].index;
    }
    return options[count - 1].index;
}

float AimAngleDegrees(const AimFinder::Aim& aim) {
    return std::atan2(aim.direction.x, aim.direction.y) * engine::math::kRad2Deg;
}

}  // namespace autoplay
