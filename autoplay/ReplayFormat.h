#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "autoplay/Replay.h"

namespace autoplay {

// The replay file's JSON text. Reading checks everything before anything is used: a
// replay comes from outside and is never trusted to index anything.
class ReplayFormat {
public:
    ReplayFormat() = delete;

    static constexpr int kMaxLevel = 3300;
    static constexpr int kMaxScreenSide = 16384;
    static constexpr size_t kMaxActions = 100000;

    struct Result {
        std::optional<Replay> replay;  // set when the text is a usable replay
        std::string error;             // otherwise, the one fault found first
    };
    static Result Parse(std::string_view text);
    // Stable, human-readable text: one action per line.
    static std::string Format(const Replay& replay);
};

}  // namespace autoplay
