#include "levelmap/MapTrail.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hexpop {
namespace {

constexpr std::array<float, 5> kHeights{58.85f, 35.425f, 42.0f, 42.0f, 42.0f};
constexpr std::array<int, 5> kCounts{25, 15, 20, 20, 20};
constexpr std::array<int, 5> kFirsts{1, 26, 41, 61, 81};
// Each chapter starts its turns on a different side, so the path reads as one road.
constexpr std::array<float, 5> kPhase{0.0f, 3.14159f, 1.2f, 4.0f, 2.3f};
constexpr float kAmplitude = 3.1f;
constexpr float kWavelength = 15.5f;
// Room kept free at the bottom and top of a chapter: the top one stays clear of the
// clouds that cover a locked chapter above.
constexpr float kBottomMargin = 1.2f;
constexpr float kTopMargin = 3.6f;

int Wrap(int cycleIndex) { return ((cycleIndex % 5) + 5) % 5; }

}  // namespace

float MapTrail::ChapterHeight(int cycleIndex) { return kHeights[static_cast<size_t>(Wrap(cycleIndex))]; }
int MapTrail::LevelCount(int cycleIndex) { return kCounts[static_cast<size_t>(Wrap(cycleIndex))]; }
int MapTrail::FirstLevel(int cycleIndex) { return kFirsts[static_cast<size_t>(Wrap(cycleIndex))]; }

float MapTrail::X(int cycleIndex, float localY) {
    const float phase = kPhase[static_cast<size_t>(Wrap(cycleIndex))];
    // Gentle at the seams (y = 0 and the top), so the road crosses from chapter to chapter near the middle.
    const float height = ChapterHeight(cycleIndex);
    const float seam = std::clamp(std::min(localY, height - localY) / 4.0f, 0.0f, 1.0f);
    return kAmplitude * seam * std::sin(6.2831853f * localY / kWavelength + phase);
}

engine::Vector2 MapTrail::LevelPoint(int cycleIndex, int k) {
    const float height = ChapterHeight(cycleIndex);
    const int count = LevelCount(cycleIndex);
    const float step = (height - kBottomMargin - kTopMargin) / static_cast<float>(count);
    const float y = kBottomMargin + (static_cast<float>(k) + 0.5f) * step;
    return {X(cycleIndex, y), y};
}

}  // namespace hexpop
