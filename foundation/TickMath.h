#pragma once
#include <cstdint>
#include <limits>

namespace hexpop {

// Sums and differences of tick counts that stop at the ends of the 64-bit range instead of
// wrapping: stored time stamps come from outside the process and may be anything.
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t result = 0;
    if (!__builtin_add_overflow(a, b, &result)) return result;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t result = 0;
    if (!__builtin_sub_overflow(a, b, &result)) return result;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace hexpop
