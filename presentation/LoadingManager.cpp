/*
 * Covers a scene change with one of three screens and runs the load as a coroutine behind it. A
 * request passes from ChangeScene to LoadScene, which checks it, then to Load, which fades a
 * screen in and hands the pending operation to SwitchWhenReady. The `loading_` flag is shared by
 * the first load and later ones, so requests made while it is set are turned down. A level's
 * screen is lifted by Load itself, while the menu and first-start screens stay up until
 * ActiveScene is called.
 */
#include "presentation/LoadingManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"

namespace hexpop {
namespace {

// Both load loops hold back activation until progress reaches this value, and the made-up
// percentage stops counting here too.
constexpr float kActivationProgress = 0.9f;

}  // namespace

void LoadingManager::ChangeScene(const std::string& nameScene, int mode) {
    // The maker is expected to set `Instance` through Awake, so it is tested again below; if it is
    // still null the scene is loaded directly, with no screen.
    if (!Instance && create) create();
    if (Instance) {
        Instance->LoadScene(nameScene, mode);
        return;
    }
    engine::SceneManager::LoadScene(nameScene);
}

void LoadingManager::Awake() {
    // A copy that fails to claim the slot leaves before touching the frame rate.
    if (!engine::ClaimSingleton(this, Instance)) return;
    engine::Time::SetTargetFrameRate(60);
}

void LoadingManager::OnDestroy() { engine::ReleaseSingleton(this, Instance); }

bool LoadingManager::IsShowing() const {
    for (engine::CanvasGroup* group : {rtCanvasFirstLoading, rtCanvas, rtCanvasInGame}) {
        if (group && group->gameObject().activeSelf()) return true;
    }
    return false;
}

void LoadingManager::ShowGroup(engine::CanvasGroup* group, float alpha) {
    if (!group) return;
    // A fade-out may still be running on this group; left alive, it would pull the alpha down and
    // then deactivate the screen just shown.
    engine::TweenManager::Kill(group);
    group->SetAlpha(alpha);
    group->gameObject().SetActive(true);
}

void LoadingManager::FadeGroupOut(engine::CanvasGroup* group) {
    if (!group) return;
    engine::TweenManager::Kill(group);
    engine::Object* object = &group->gameObject();
    // The object is deactivated only once the fade completes, so IsShowing stays true until then.
    engine::Tweens::Fade(*group, 0, fadeOutTime)->SetUpdate(true)->OnComplete([object] { object->SetActive(false); });
}

void LoadingManager::SetProgressText(float progress) {
    // The cast drops the fraction: 0.125 shows as "12%".
    if (loadprogress) loadprogress->SetText(std::to_string(static_cast<int>(progress * 100)) + "%");
}

void LoadingManager::FirstLoadScene() {
    if (loading_) return;
    if (canvas) canvas->SetActive(true);
    ShowGroup(rtCanvasFirstLoading, 1);
    StartCoroutine(FirstLoad());
}

engine::Routine LoadingManager::FirstLoad() {
    loading_ = true;
    auto op = engine::SceneManager::LoadSceneAsync(GameManager::SCENE_HOME);
    if (!op) {
        // The flag must be cleared on this path too, or every later load would be refused.
        loading_ = false;
        co_return;
    }
    op->allowSceneActivation = false;
    while (op->progress() < kActivationProgress) co_await engine::WaitFrame();
    op->allowSceneActivation = true;
    while (!op->isDone()) co_await engine::WaitFrame();
    loading_ = false;
}

void LoadingManager::LoadScene(const std::string& nameScene, int mode) {
    if (loading_) {
        // A second change while one runs would switch twice behind one screen.
        engine::Log::Warning("LoadScene " + nameScene + " ignored: a scene is loading already");
        return;
    }
    // Checking the name before starting the coroutine means an unknown scene never raises a
    // loading screen.
    if (!engine::SceneManager::IsRegistered(nameScene)) {
        engine::Log::Error("LoadScene: no scene named " + nameScene);
        return;
    }
    StartCoroutine(Load(nameScene, mode));
}

engine::Routine LoadingManager::Load(std::string nameScene, int mode) {
    loading_ = true;
    if (canvas) canvas->SetActive(true);
    const bool level = nameScene == GameManager::SCENE_MAINSCENE;
    if (level) {
        if (loadingMode) {
            // Modes outside 1..3 are pulled to the nearest end: 0 gives index 0, 3 gives 2 and 7
            // also gives 2. If there is no sprite at that index, the picture stays as it was.
            const int index = std::clamp(mode, 1, 3) - 1;
            if (index < static_cast<int>(modeSprs.size()) && modeSprs[static_cast<size_t>(index)]) {
                loadingMode->SetSprite(modeSprs[static_cast<size_t>(index)]);
            }
        }
        ShowGroup(rtCanvasInGame, 0);
        if (rtCanvasInGame) engine::Tweens::Fade(*rtCanvasInGame, 1, fadeInTime)->SetUpdate(true);
    } else {
        ShowGroup(rtCanvas, 0);
        for (engine::AlphaTarget* piece : loadingAnim) {
            piece->SetAlpha(0);
            engine::Tweens::Fade(*piece, 1, fadeInTime, *this)->SetUpdate(true);
        }
        SetProgressText(0);
        if (rtCanvas) engine::Tweens::Fade(*rtCanvas, 1, fadeInTime)->SetUpdate(true);
    }
    // The screen covers the old scene before the new one is built.
    co_await engine::WaitRealSeconds(fadeInTime);
    auto op = engine::SceneManager::LoadSceneAsync(nameScene);
    if (op) {
        // The new scene may not take over until SwitchWhenReady allows it, after the minimum
        // showing time.
        op->allowSceneActivation = false;
        co_await SwitchWhenReady(op, !level);
    }
    loading_ = false;
    if (level && op) {
        // The board is built at the level's first frame; the screen lifts after it.
        co_await engine::WaitFrame();
        ActiveSceneInGame();
    }
}

engine::Routine LoadingManager::SwitchWhenReady(std::shared_ptr<engine::AsyncOperation> op, bool fakeProgress) {
    float elapsed = 0;
    float shown = 0;
    // Both conditions must hold, so a fast load still waits out `minLoadingTime`. That time starts
    // after the fade-in: with the defaults of 1 second each, the switch comes more than 2 seconds
    // after the request.
    while (!(op->progress() >= kActivationProgress && elapsed > minLoadingTime)) {
        co_await engine::WaitFrame();
        elapsed += engine::Time::unscaledDeltaTime();
        if (fakeProgress && shown < kActivationProgress) {
            // The percentage counts frames, not real progress: at 0.02 per frame it nears 90%
            // after about 45 frames, then stands still until the scene is done and 100% is set.
            shown = std::min(shown + fakeProgressStep, kActivationProgress);
            if (shown < kActivationProgress) SetProgressText(shown);
        }
    }
    op->allowSceneActivation = true;
    while (!op->isDone()) co_await engine::WaitFrame();
    if (fakeProgress) SetProgressText(1);
}

void LoadingManager::ActiveScene() {
    // The menu screen takes precedence; the first-start screen is faded only when the menu one is
    // not active.
    if (rtCanvas && rtCanvas->gameObject().activeSelf()) {
        for (engine::AlphaTarget* piece : loadingAnim) {
            engine::Tweens::Fade(*piece, 0, fadeOutTime, *this)->SetUpdate(true);
        }
        FadeGroupOut(rtCanvas);
    } else if (rtCanvasFirstLoading && rtCanvasFirstLoading->gameObject().activeSelf()) {
        FadeGroupOut(rtCanvasFirstLoading);
    }
}

void LoadingManager::ActiveSceneInGame() { FadeGroupOut(rtCanvasInGame); }

void LoadingManager::OpenPolicyClick() {
    if (GameDefine::POLICY_URL.empty() || !engine::Device::OpenURL(GameDefine::POLICY_URL)) {
        engine::Log::Warning("The privacy policy address could not be opened: '" + GameDefine::POLICY_URL + "'");
    }
}

}  // namespace hexpop
