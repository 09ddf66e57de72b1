#include "scenes/SceneRegistry.h"

#include "scenes/MainGameScene.h"

namespace hexpop {

void RegisterGameScenes() {
    // "Loading", "Home" and "SelectLevel" join as their screens are built.
    MainGameScene::Register();
}

}  // namespace hexpop
