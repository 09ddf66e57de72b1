#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace autoplay {

// One thing the player did, in the order it happened.
struct ReplayAction {
    enum class Type { Shot, Swap, Booster };  // Booster: the tap on the helper that throws it
    Type type = Type::Shot;
    // Shots: the launcher's aim in degrees, 0 = right, 90 = straight up, 180 = left.
    double aim = 90.0;
    // Frames since the level scene started when the launcher took the action. Absent in
    // a hand-written replay: the action then happens as soon as the game accepts input.
    std::optional<int> frame;

    bool operator==(const ReplayAction&) const = default;
};

// A played level: what is needed to play it again exactly.
struct Replay {
    static constexpr int kVersion = 1;
    static constexpr int kDefaultScreenWidth = 720;
    static constexpr int kDefaultScreenHeight = 1280;

    int version = kVersion;
    int level = 1;
    std::optional<uint32_t> seed;  // absent: the run chooses one, as without a replay
    int screenWidth = kDefaultScreenWidth;  // the screen the shots were aimed on
    int screenHeight = kDefaultScreenHeight;
    std::vector<ReplayAction> actions;

    bool operator==(const Replay&) const = default;
};

}  // namespace autoplay
