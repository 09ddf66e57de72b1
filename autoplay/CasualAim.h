#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "autoplay/AimFinder.h"

namespace autoplay {

// How a casual player picks a shot out of the aims the bot has looked at: only a few
// directions, no shot that needs more than one bounce off a wall, not always the best
// of what was seen, and a hand that is a little off. Deterministic from its seed.
class CasualAim {
public:
    // Directions a casual player considers per shot.
    static constexpr int kSamples = 33;
    // Most wall bounces a person still follows with the eye.
    static constexpr int kMaxBounces = 1;
    // Largest aiming error either way, in degrees.
    static constexpr float kAimNoiseDegrees = 1.6f;

    explicit CasualAim(uint64_t seed) : state_(seed) {}

    // The index of the aim the player goes for; `scores` is parallel to `aims` (higher is
    // better). nullopt when no aim is usable.
    std::optional<size_t> Choose(const std::vector<AimFinder::Aim>& aims, const std::vector<float>& scores);
    // The wobble of the hand for one shot, in degrees.
    float AimError();

private:
    float Unit();  // [0, 1)

    uint64_t state_;
};

// The angle of an aim direction, in degrees from straight up (positive to the right).
float AimAngleDegrees(const AimFinder::Aim& aim);

}  // namespace autoplay
