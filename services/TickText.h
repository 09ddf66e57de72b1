#pragma once
#include <cstdint>
#include <string>

namespace hexpop {

// Wall-clock ticks (100 ns since 0001-01-01) as "YYYY-MM-DD hh:mm:ss", for log lines.
class TickText {
public:
    TickText() = delete;
    static std::string Format(int64_t ticks);
};

}  // namespace hexpop
