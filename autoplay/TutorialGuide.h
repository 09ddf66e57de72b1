#pragma once
#include "engine/input/ScriptedInput.h"
#include "shooter/TaughtAction.h"

namespace hexpop {
class GunController;
}

namespace autoplay {

// Takes a scripted finger through a level's tutorial as a player would: it presses the
// popup's button page by page, and, once the spotlight is down, does the taught action
// (a tap below the launcher to swap, a tap on the helper for the booster, any tap).
class TutorialGuide {
public:
    // True while a tutorial holds the level; the caller's own plan waits meanwhile.
    // With doTaughtAction false the guide only turns the popup's pages and leaves the
    // highlight to the caller (a replay plays its own recorded swap or booster tap).
    bool Guide(engine::ScriptedInput& finger, const hexpop::GunController& gun, bool doTaughtAction = true);

    // What the highlight now waits for (None while no highlight waits).
    static hexpop::TaughtAction Waiting();
};

}  // namespace autoplay
