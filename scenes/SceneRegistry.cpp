#include "scenes/SceneRegistry.h"

#include "scenes/HomeScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainGameScene.h"
#include "scenes/TestLevelScene.h"

namespace hexpop {

void RegisterGameScenes() {
    // "SelectLevel" joins as the level map is built.
    LoadingScene::Register();
    HomeScene::Register();
    MainGameScene::Register();
    TestLevelScene::Register();
}

}  // namespace hexpop
