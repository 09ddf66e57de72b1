#pragma once
#include "foundation/GameEnums.h"

namespace hexpop {

// The two-level state machine of a run. Callers may also assign the fields directly.
class GameState {
public:
    GameState() = delete;

    static inline State state = State::Home;
    static inline StateIngame stateIngame = StateIngame::Free;

    static void SetState(State newState) { state = newState; }
    static void SetState(StateIngame newState) { stateIngame = newState; }
    static State GetState() { return state; }
    static StateIngame GetStateIngame() { return stateIngame; }

    static void Reset() {
        state = State::Home;
        stateIngame = StateIngame::Free;
    }
};

}  // namespace hexpop
