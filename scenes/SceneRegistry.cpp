#include "scenes/SceneRegistry.h"

#include "scenes/MainGameScene.h"
#include "scenes/SelectLevelScene.h"

namespace hexpop {

void RegisterGameScenes() {
    // "Loading", "Home" and "SelectLevel" join as their screens are built.
    MainGameScene::Register();
    SelectLevelScene::Register();
}

}  // namespace hexpop
