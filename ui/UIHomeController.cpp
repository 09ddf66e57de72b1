/*
 * Fits the home scene to the screen, plays its timed intro and sends the player on. Awake sizes
 * the camera, derives the range it may travel from that size, and shrinks the logo and play button
 * to nothing. Start then launches Intro, which glides the camera from the top of the range to the
 * bottom and scales both back up. PlayButtonClick picks the next scene from the first-launch flag
 * read in Awake.
 */
#include "ui/UIHomeController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "presentation/LoadingManager.h"
#include "presentation/SoundManager.h"
#include "presentation/TypeAudio.h"
#include "services/Analytics.h"
#include "services/Orvo_AdManager.h"

namespace hexpop {
namespace {

// Height over width: 1920 by 1080 gives 1.778 and stays just below, so it does not count as tall.
constexpr float kTallScreen = 1.78f;

void SetY(engine::Transform* t, float y) {
    if (!t) return;
    engine::Vector3 p = t->position();
    t->SetPosition({p.x, y, p.z});
}

void MoveY(engine::Transform* t, float by) {
    if (t) SetY(t, t->position().y + by);
}

}  // namespace

void UIHomeController::Awake() {
    Instance = this;
    if (PlayerData::IsFirstTimeOpenApp()) {
        // Kept in this object because the profile is marked as opened right below, while
        // PlayButtonClick still needs the answer.
        firstTimeOpenApp = true;
        GameManager::FIRST_OPEN = true;
        PlayerData::SetFirstTimeOpenApp();
    }
    FitTallScreen();
    // Must follow FitTallScreen, since the range depends on the camera size set there.
    CalculateTopBottomCam();
    if (logo) logo->SetLocalScale({0, 0, 1});
    if (playBtn) {
        playBtn->transform().SetLocalScale({0, 0, 1});
        playBtn->onClick.AddListener(Watch(), [this] { PlayButtonClick(); });
    }
}

void UIHomeController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIHomeController::FitTallScreen() {
    const int w = engine::Screen::width();
    // A zero width would divide by zero below; the layout then stays as it was drawn.
    if (!cam || w <= 0) return;
    const float ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(w);
    cameraFit = ratio > kTallScreen;
    // Half the width times the ratio is the half-height that keeps homeWidth in view. At 2400 by
    // 1080 the ratio is 2.22, so 3.6 becomes 8.0; extra is then 1.6, and the logo rises by 160
    // interface units.
    if (cameraFit) cam->SetOrthographicSize(homeWidth * 0.5f * ratio);
    // A taller view shows more above and below: the ground goes down and the logo up with it.
    const float extra = cam->orthographicSize() - baseHalfHeight;
    if (extra > 0) {
        MoveY(backgroundObj, -extra);
        if (logo) {
            engine::Vector3 p = logo->localPosition();
            logo->SetLocalPosition({p.x, p.y + extra * 100.0f, p.z});  // interface units
        }
    }
}

// Finds the lowest and highest camera centre that show nothing beyond the backgrounds. With half
// 6.4, a bottom piece centred at 0 gives minCamY 0, and a top piece centred at 10 gives maxCamY 10
// + 5.04 - 6.4 = 8.64.
void UIHomeController::CalculateTopBottomCam() {
    const float half = cam ? cam->orthographicSize() : baseHalfHeight;
    if (bottomBG) minCamY = bottomBG->position().y - bottomBgHeight * 0.5f + half;
    if (topBG) maxCamY = topBG->position().y + bgHeight * 0.5f - half;
    // A view taller than the backgrounds would turn the range over; the camera then stays at
    // minCamY.
    if (maxCamY < minCamY) maxCamY = minCamY;
}

void UIHomeController::Start() {
    if (LoadingManager::Instance) LoadingManager::Instance->ActiveScene();
    if (auto* sound = SoundManager::Instance) sound->StopSound(TypeAudio::BG_SelectLevel);
    GameManager::ResetVideoFlag();
    Analytics::LogEvent("home_scene");
    StartCoroutine(Intro());
}

// The glide ends at 3.9 seconds (0.25 delay plus 3.65). The logo pops at 3.0, while the camera is
// still settling, the button at 3.5, and introDone_ follows at 4.0, after all three have finished.
// Changing one time means checking the others.
engine::Routine UIHomeController::Intro() {
    if (catFlyAnim) {
        // The cat finishes what it is doing, then idles.
        catFlyAnim->AddAnimation(0, "Idle", true, 0);
    }
    if (mainCam) {
        SetY(mainCam, maxCamY);
        engine::Tweens::MoveY(*mainCam, minCamY, 3.65f)->SetEase(engine::Ease::InOutSine)->SetDelay(0.25f);
    }
    co_await engine::WaitSeconds(3.0f);
    if (logo) engine::Tweens::Scale(*logo, engine::Vector3{logoScale, logoScale, 1}, 0.5f)->SetEase(engine::Ease::OutBack);
    // Music that is already playing is left alone rather than started again.
    if (auto* sound = SoundManager::Instance; sound && !sound->IsPlaying(TypeAudio::BG_Home)) {
        sound->PlaySound(TypeAudio::BG_Home);
    }
    co_await engine::WaitSeconds(0.5f);
    if (playBtn) engine::Tweens::Scale(playBtn->transform(), 1, 0.5f)->SetEase(engine::Ease::OutBack);
    co_await engine::WaitSeconds(0.5f);
    introDone_ = true;
}

void UIHomeController::PlayButtonClick() {
    if (leaving_) return;  // one tap leaves once
    const char* next = firstTimeOpenApp ? GameManager::SCENE_MAINSCENE : GameManager::SCENE_SELECTMAP;
    if (!engine::SceneManager::IsRegistered(next)) {
        engine::Log::Error(std::string("Play: the game has no scene ") + next);
        return;
    }
    // Set only after the scene check, so a failed attempt leaves the button usable.
    leaving_ = true;
    if (auto* sound = SoundManager::Instance) sound->PlaySound(TypeAudio::Eff_ButtonClick);
    if (firstTimeOpenApp) {
        // A new player goes straight into the first level.
        PlayerData::SetCurrentLevel(1);
        LoadingManager::ChangeScene(GameManager::SCENE_MAINSCENE, 1);
    } else {
        LoadingManager::ChangeScene(GameManager::SCENE_SELECTMAP);
    }
}

void UIHomeController::ShowHomeAds() {
    // Without a loaded ad the call passes without effect; nothing here waits for one or tries
    // again.
    if (Orvo_AdManager::IsInterstitialLoaded()) Orvo_AdManager::ShowIntertitial(true, {}, "OnStartApp");
}

}  // namespace hexpop
