#pragma once

namespace hexpop {

// What a tutorial's highlight lets the player do while it waits. Every other press is
// refused until the player has done it.
enum class TaughtAction : int {
    None = 0,     // nothing waits for the player (no tutorial, or its popup is up)
    Swap = 1,     // a tap below the launcher swaps the two waiting bubbles
    Booster = 2,  // a tap on the helper throws the charged booster onto the launcher
    Tap = 3,      // any tap below the top strip ends the highlight
};

}  // namespace hexpop
