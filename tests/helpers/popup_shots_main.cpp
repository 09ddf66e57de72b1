// Draws the level scene's popups one after the other with the offscreen renderer and
// writes a picture of each, for looking at them:
//   popup_shots_main <output folder> [level]
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/EngineModules.h"
#include "engine/backend/Platform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "scenes/SceneRegistry.h"
#include "engine/core/Object.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupBase.h"
#include "ui/UIPopupController.h"
#include "ui/UIPopupNoLives.h"
#include "ui/UIPopupNotice.h"

namespace {

using hexpop::UIPopupController;

void Run(engine::Platform& platform, int frames) {
    for (int i = 0; i < frames; ++i) platform.RunFrame();
}

// The frame count includes the picture itself: for 60, 59 frames run unrecorded and the 60th is
// kept. KeepNextFrame has to come before the RunFrame that draws the picture, since it applies to
// the coming frame and not to the one already drawn.
bool Shot(engine::Platform& platform, const std::filesystem::path& file, int frames) {
    Run(platform, frames - 1);
    platform.backend().KeepNextFrame();
    platform.RunFrame();
    const bool ok = platform.SaveScreenshot(file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.string().c_str());
    return ok;
}

// The 40 frames after the hide call give the popup time to go, so that it does not show up in the
// next picture.
void Close(engine::Platform& platform, UIPopupController::ShowPopup which) {
    UIPopupController::Instance->DoHidePopup(which, true);
    Run(platform, 40);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output folder> [level]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // An in-memory store keeps the coins, lives and level set below out of any saved profile. It
    // has to be in place before the first PlayerData call.
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
    engine::Resources::SetRoot(HEXPOP_SOURCE_RESOURCES);
    hexpop::PlayerData::SetCurrentLevel(argc > 2 ? std::atoi(argv[2]) : 1);
    hexpop::PlayerData::SetCurrentCoin(30);
    engine::PlatformSettings settings;
    settings.mode = engine::BackendMode::Offscreen;
    auto platform = engine::Platform::Open(settings);
    if (!platform) return 1;
    engine::InstallEngineModules();
    hexpop::RegisterGameScenes();
    engine::SceneManager::LoadScene("MainGame");
    // Results are gathered with a plain assignment here and &= afterwards, which does not
    // short-circuit: a picture that fails still lets the later ones be taken, and the exit status
    // becomes 1.
    bool ok = Shot(*platform, out / "banner.png", 100);
    Run(*platform, 400);
    auto* popups = UIPopupController::Instance;
    popups->DoShowPopup(UIPopupController::Settings, true);
    ok &= Shot(*platform, out / "pause.png", 60);
    Close(*platform, UIPopupController::Settings);
    // No level is played here, so the game state that goes with each popup is set by hand before
    // the popup is shown.
    hexpop::GameState::state = hexpop::State::Ingame;
    popups->DoShowPopup(UIPopupController::QuitLevel, true);
    ok &= Shot(*platform, out / "quit.png", 90);
    Close(*platform, UIPopupController::QuitLevel);
    popups->DoShowPopup(UIPopupController::Rate, true);
    ok &= Shot(*platform, out / "rate.png", 60);
    // This popup is switched off through its game object instead of Close, so no frames pass
    // before the next one is shown.
    popups->GetPopup(UIPopupController::Rate)->gameObject().SetActive(false);
    popups->DoShowPopup(UIPopupController::Wifi, true);
    ok &= Shot(*platform, out / "wifi.png", 60);
    Close(*platform, UIPopupController::Wifi);
    popups->ShowWarningPopup();
    ok &= Shot(*platform, out / "warning.png", 60);
    // The warning gets no hide call; 200 frames pass instead before the lose popup is shown.
    Run(*platform, 200);
    hexpop::GameState::state = hexpop::State::GameOver;
    popups->ShowLose();
    ok &= Shot(*platform, out / "lose.png", 60);
    Close(*platform, UIPopupController::Lose);
    // The lose popup is drawn a second time with this flag set, which is the one difference from
    // the picture before.
    popups->forceGameOver = true;
    hexpop::GameState::state = hexpop::State::GameOver;
    popups->ShowLose();
    ok &= Shot(*platform, out / "lose_forced.png", 60);
    Close(*platform, UIPopupController::Lose);
    hexpop::GameState::state = hexpop::State::GameWin;
    // The star count is set before ShowVictory because no finished level has supplied one.
    hexpop::UIInGameController::Instance->starCount = 2;
    hexpop::UIInGameController::Instance->ShowVictory();
    ok &= Shot(*platform, out / "win.png", 150);
    popups->GetPopup(UIPopupController::Win)->gameObject().SetActive(false);
    popups->ShowLevelError("the level file has a bubble outside the grid (row 40)");
    ok &= Shot(*platform, out / "notice.png", 60);
    popups->noticePopup->gameObject().SetActive(false);
    hexpop::PlayerData::SetLives(0);
    popups->ShowNoLives();
    ok &= Shot(*platform, out / "no_lives.png", 60);
    // The runtime is reset while the platform still exists, so scene objects go before the backend
    // they were drawn with. Keep the two in this order.
    engine::Runtime::Reset();
    platform.reset();
    return ok ? 0 : 1;
}
