/*
 * Adds up wheel notches as they are queued and hands the sum over for one frame at each Poll.
 */
#include "engine/input/MouseWheel.h"

namespace engine {
namespace {

struct State {
    float queued = 0;
    float frame = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void MouseWheel::Queue(float notches) { S().queued += notches; }

void MouseWheel::Poll() {
    S().frame = S().queued;
    S().queued = 0;
}

float MouseWheel::Notches() { return S().frame; }

void MouseWheel::Reset() { S() = State{}; }

}  // namespace engine
