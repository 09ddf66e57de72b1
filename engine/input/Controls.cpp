/*
 * Turns queued presses and releases into held, pressed and released flags for one frame. Events
 * and stick positions wait until Poll folds them in, and the held, edge and stick queries read
 * what the last Poll left, so their answers stay the same for the whole frame.
 */
#include "engine/input/Controls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr size_t kCount = static_cast<size_t>(Controls::Action::Count);

struct Event {
    Controls::Action action;
    bool down;
};

struct State {
    std::array<int, kCount> holders{};  // keys and buttons holding each action down
    std::array<bool, kCount> held{}, pressed{}, released{};
    std::vector<Event> queue;
    float stickX = 0, stickY = 0, queuedX = 0, queuedY = 0;
    bool activity = false;
    int pads = 0;
};

State& S() {
    static State state;
    return state;
}

size_t Index(Controls::Action a) { return static_cast<size_t>(a); }

}  // namespace

void Controls::QueuePress(Action action) { S().queue.push_back({action, true}); }
void Controls::QueueRelease(Action action) { S().queue.push_back({action, false}); }

void Controls::SetStick(float x, float y) {
    // Each call replaces the one before, so just the latest position before Poll counts.
    S().queuedX = std::clamp(x, -1.0f, 1.0f);
    S().queuedY = std::clamp(y, -1.0f, 1.0f);
}

void Controls::Poll() {
    State& s = S();
    s.pressed.fill(false);
    s.released.fill(false);
    // Worked out before the queue is cleared and the stick copied, because both differences are
    // gone afterwards. A stick returning to centre still counts for that frame.
    s.activity = !s.queue.empty() || s.queuedX != s.stickX || s.queuedY != s.stickY;
    // The same action from a key and a pad button at once stays down until both let go.
    for (const Event& e : s.queue) {
        int& holders = s.holders[Index(e.action)];
        // Stopping at zero keeps a stray release from leaving a negative count that would swallow
        // the next press.
        holders = std::max(0, holders + (e.down ? 1 : -1));
    }
    s.queue.clear();
    for (size_t i = 0; i < kCount; ++i) {
        bool now = s.holders[i] > 0;
        // Both edges compare with last frame's held, so held is overwritten last. A second key on
        // an action takes holders from 1 to 2 and gives no new press.
        s.pressed[i] = now && !s.held[i];
        s.released[i] = !now && s.held[i];
        s.held[i] = now;
    }
    s.stickX = s.queuedX;
    s.stickY = s.queuedY;
    s.activity = s.activity || std::fabs(s.stickX) > 0 || std::fabs(s.stickY) > 0;
}

bool Controls::Held(Action action) { return S().held[Index(action)]; }
bool Controls::Pressed(Action action) { return S().pressed[Index(action)]; }
bool Controls::Released(Action action) { return S().released[Index(action)]; }
float Controls::StickX() { return S().stickX; }
float Controls::StickY() { return S().stickY; }

float Controls::Horizontal() {
    // Left and Right together cancel to 0, which lets the stick decide.
    float keys = (Held(Action::Right) ? 1.0f : 0.0f) - (Held(Action::Left) ? 1.0f : 0.0f);
    return keys != 0 ? keys : StickX();
}

float Controls::Vertical() {
    float keys = (Held(Action::Up) ? 1.0f : 0.0f) - (Held(Action::Down) ? 1.0f : 0.0f);
    return keys != 0 ? keys : StickY();
}

bool Controls::AnyActivity() {
    if (S().activity) return true;
    for (bool h : S().held) {
        if (h) return true;
    }
    return false;
}

void Controls::SetConnectedPads(int count) { S().pads = std::max(0, count); }
int Controls::ConnectedPads() { return S().pads; }

void Controls::Reset() { S() = State{}; }

}  // namespace engine
