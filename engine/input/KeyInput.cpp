/*
 * Collects key presses and wheel turns between frames and publishes them at Poll. A key is a flag,
 * so repeated presses within a frame merge into one, while wheel notches add up.
 */
#include "engine/input/KeyInput.h"

#include <array>

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyInput::Key::Count);

struct State {
    std::array<bool, kKeys> queued{};
    std::array<bool, kKeys> down{};
    float queuedWheel = 0;
    float wheel = 0;
};

State& S() {
    static State state;
    return state;
}

int IndexOf(KeyInput::Key key) {
    const int i = static_cast<int>(key);
    // Count and values outside the enum give -1, which the callers ignore, so they cannot index
    // past the arrays.
    return i >= 0 && i < kKeys ? i : -1;
}

}  // namespace

void KeyInput::QueueKey(Key key) {
    if (int i = IndexOf(key); i >= 0) S().queued[static_cast<size_t>(i)] = true;
}

void KeyInput::QueueWheel(float notches) { S().queuedWheel += notches; }

void KeyInput::Poll() {
    State& s = S();
    s.down = s.queued;
    s.queued.fill(false);
    s.wheel = s.queuedWheel;
    s.queuedWheel = 0;
}

bool KeyInput::GetKeyDown(Key key) {
    const int i = IndexOf(key);
    return i >= 0 && S().down[static_cast<size_t>(i)];
}

float KeyInput::WheelDelta() { return S().wheel; }

void KeyInput::Reset() { S() = State{}; }

}  // namespace engine
