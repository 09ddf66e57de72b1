#pragma once

namespace hexpop {

// Registers every scene the game has with the engine's scene manager.
void RegisterGameScenes();

}  // namespace hexpop
