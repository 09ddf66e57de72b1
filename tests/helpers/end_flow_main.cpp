// Child process for the end-of-level kill test: plays the winning shot of a level through
// the real pointer, runs the win, the victory and the win popup, and taps on to the next
// level, on a profile in a real store. Every frame from the shot on it prints one number,
// frame * 10 + phase (0 playing, 1 the win is recorded, 2 the win popup shows, 3 the next
// level is loading), so the test can kill it at any moment of the end flow.
//
// usage: end_flow_main <store file> <level file>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "autoplay/AimFinder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/EngineModules.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "engine/ui/RectTransform.h"
#include "foundation/GameState.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"
#include "scenes/MainGameScene.h"
#include "scenes/SceneRegistry.h"
#include "board/GameController.h"
#include "shooter/Bullet.h"
#include "shooter/GunController.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupBase.h"
#include "ui/UIPopupController.h"

namespace {

using hexpop::UIInGameController;
using hexpop::UIPopupController;

int frame = 0;
int phase = 0;

void Step(engine::ScriptedInput& input, bool report) {
    input.Tick();
    engine::Runtime::RunFrames(1);
    ++frame;
    UIInGameController* game = UIInGameController::Instance;
    if (phase == 0 && game && game->Won()) phase = 1;
    UIPopupController* popups = UIPopupController::Instance;
    if (phase == 1 && popups && popups->GetPopup(UIPopupController::Win)->IsOpenAndSteady()) phase = 2;
    if (phase == 2 && hexpop::PlayerData::CurrentLevel() == 2) phase = 3;
    if (report) {
        std::printf("%d\n", frame * 10 + phase);
        std::fflush(stdout);
    }
}

engine::Vector2 CentreOf(const char* name) {
    engine::Vector2 corners[4];
    engine::Object::Find(name)->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <store file> <level file>\n", argv[0]);
        return 2;
    }
    auto store = engine::SqlitePrefsStore::Open(argv[1]);
    if (!store) return 1;
    engine::Prefs::Use(std::move(store));
    std::ifstream in(argv[2]);
    std::stringstream text;
    text << in.rdbuf();
    const std::string level = text.str();
    engine::Resources::SetRoot(HEXPOP_SOURCE_RESOURCES);
    engine::AudioSystem::SetDeviceAllowed(false);
    engine::InstallEngineModules();
    hexpop::RegisterGameScenes();
    hexpop::MainGameScene::SetLevelSource(
        [level](int, std::string* error) { return hexpop::MapLoader::ParseMap(level, "end_flow", error); });
    engine::SceneManager::LoadScene("MainGame");

    engine::ScriptedInput input;
    for (int i = 0; i < 1200 && hexpop::GameState::state != hexpop::State::Ingame; ++i) Step(input, false);
    for (int i = 0; i < 120; ++i) Step(input, false);  // the launcher settles
    auto* board = engine::Object::FindObjectOfType<hexpop::GameController>(true);
    auto* gun = engine::Object::FindObjectOfType<hexpop::GunController>(true);
    auto* bullet = engine::Object::FindObjectOfType<hexpop::Bullet>(true);
    const auto aim = autoplay::AimFinder(*board, *gun, *bullet).FindFor({0, 2});
    if (!aim) return 1;
    input.Press(aim->touch).Wait(2).Release();
    for (int i = 0; i < 2000 && phase < 2; ++i) Step(input, true);
    for (int i = 0; i < 60; ++i) Step(input, true);  // the stars fly in
    input.Press(CentreOf("WinNext")).Wait(1).Release();
    for (int i = 0; i < 2000 && phase < 3; ++i) Step(input, true);
    for (int i = 0; i < 60; ++i) Step(input, true);
    engine::Runtime::Reset();
    return phase == 3 ? 0 : 1;
}
