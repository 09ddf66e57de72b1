/*
 * Calls the static Register function of five scene classes in turn; a new scene class needs its
 * own call here.
 */
#include "scenes/SceneRegistry.h"

#include "scenes/HomeScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainGameScene.h"
#include "scenes/SelectLevelScene.h"
#include "scenes/TestLevelScene.h"

namespace hexpop {

void RegisterGameScenes() {
    LoadingScene::Register();
    HomeScene::Register();
    MainGameScene::Register();
    SelectLevelScene::Register();
    TestLevelScene::Register();
}

}  // namespace hexpop
