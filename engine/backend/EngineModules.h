#pragma once

namespace engine {

// Plugs every engine module into the frame loop: input polling, tweens, the
// main-thread queue, application events. Safe to call more than once.
void InstallEngineModules();

}  // namespace engine
