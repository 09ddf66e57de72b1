#pragma once

namespace hexpop {

// Puts every process-wide holder of the game back to its process-start value:
// GameDefine, GameManager, GameState, the level index, the level colour set, the
// transient profile values, the lives timer and the loaded localisation texts.
// For tests: the game itself never resets them all at once.
void ResetAllStaticState();

}  // namespace hexpop
