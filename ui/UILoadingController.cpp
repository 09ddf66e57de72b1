/*
 * Asks the scene loader for the first scene on start, or logs an error and stops when there is no
 * loader.
 */
#include "ui/UILoadingController.h"

#include "engine/core/Log.h"
#include "presentation/LoadingManager.h"

namespace hexpop {

void UILoadingController::Start() {
    if (!LoadingManager::Instance) {
        engine::Log::Error("The loading scene has no scene loader; the game cannot go on");
        return;
    }
    LoadingManager::Instance->FirstLoadScene();
}

}  // namespace hexpop
