// The victory sequence: the shots left fly into the pipe, the camera travels to the
// celebration of the level's mode, the ribbon unrolls and the win popup opens with its stars.
#include <algorithm>
#include <cmath>

#include "board/FlyingTarget.h"
#include "board/GameController.h"
#include "board/TargetAnimController.h"
#include "board/figures/ChestFigure.h"
#include "bubble/Bubble.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/PlayerData.h"
#include "presentation/CameraController.h"
#include "presentation/PoolObj.h"
#include "presentation/SoundManager.h"
#include "presentation/ThemeManager.h"
#include "services/FireBaseController.h"
#include "services/Orvo_AdManager.h"
#include "shooter/GunController.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupController.h"
#include "ui/UIPopupWin.h"
#include "ui/VictoryPipe.h"

namespace hexpop {
namespace {

// Every wait and tween of the celebration runs in real time.
engine::TweenPtr RealTime(engine::TweenPtr tween) { return tween->SetUpdate(true); }

void SetActive(engine::Object* o, bool active) {
    if (o) o->SetActive(active);
}

bool VeryThin(const CameraController* camera) { return camera && camera->IsVeryThinScreen(); }

}  // namespace

// ---- entry ------------------------------------------------------------------------------

void UIInGameController::ShowVictory() {
    if (victoryStarted_) return;
    victoryStarted_ = true;
    // The caged queen is made with the board, from the goal figure's template.
    if (!queenFigure) queenFigure = TargetAnimController::Instance;
    if (!stars[0] && popupCtr) {
        if (auto* win = popupCtr->GetPopup<UIPopupWin>(UIPopupController::Win)) stars = win->starSlots;
    }
    StartCoroutine(EnterVictory());
}

engine::Routine UIInGameController::EnterVictory() {
    float delay = 0;
    switch (GameManager::eMode) {
        case ModeGame::FreeTheBuddies:
            break;
        case ModeGame::HelpGhostBuddied: {
            // The flying target settles under the cage, turns up and frees the queen.
            if (FlyingTarget* target = gameCtr ? gameCtr->GetFlyingTarget() : nullptr) {
                engine::Transform& t = target->transform();
                const float thinDrop = VeryThin(cameraCtr) && gameCtr ? gameCtr->lineTopYOffset : 0.0f;
                RealTime(engine::Tweens::LocalRotate(t, 0, tuning.targetTurnTime));
                RealTime(engine::Tweens::LocalMove(
                    t, {tuning.targetRestPos.x, tuning.targetRestPos.y - thinDrop, t.localPosition().z},
                    tuning.targetMoveTime));
                co_await engine::WaitRealSeconds(std::max(tuning.targetTurnTime, tuning.targetMoveTime));
                RealTime(engine::Tweens::LocalRotate(t, 90, tuning.targetTurnTime));
                co_await engine::WaitRealSeconds(tuning.targetTurnTime);
                co_await engine::WaitRealSeconds(target->PlayAnimEndGame());
                target->gameObject().SetActive(false);
            }
            if (queenFigure) queenFigure->PlayQueenRescureAnim();
            co_await engine::WaitRealSeconds(tuning.afterRescueWait);
            break;
        }
        case ModeGame::ClearAllBubbles:
            if (chestFigure) chestFigure->PlayChestFlyUpAnim();
            delay = 1;
            break;
    }
    showVictoryEffect = StartCoroutine(FadeInVictoryEffect(delay));
}

// ---- the pipe -------------------------------------------------------------------------

engine::Routine UIInGameController::FadeInVictoryEffect(float delay) {
    // The goal figure's moment plays out before the screen dims.
    co_await engine::WaitRealSeconds(delay);
    if (GameDefine::NUMBER_SHOTS <= 0) {
        co_await OfferInterstitial();
        StartCoroutine(CompletePipeProgress(0));
        co_return;
    }
    if (victoryPipeGroup) victoryPipeGroup->SetAlpha(0);
    if (victoryPipe) {
        victoryPipe->Prepare();
        engine::Transform& pipe = victoryPipe->transform();
        pipe.SetLocalScale({0, 0, 1});
        if (VeryThin(cameraCtr)) {
            const engine::Vector3 p = pipe.position();
            pipe.SetPosition({p.x, p.y + cameraCtr->offsetCam * 0.5f, p.z});
        }
    }
    if (victoryPanelBG) victoryPanelBG->SetAlpha(0);
    SetActive(victoryObj, true);
    if (victoryPanelBG) RealTime(engine::Tweens::Fade(*victoryPanelBG, tuning.panelAlpha, tuning.panelFadeTime));
    if (uiTop) RealTime(engine::Tweens::Fade(*uiTop, 0, tuning.panelFadeTime, *this));
    co_await engine::WaitRealSeconds(tuning.stepWait);

    if (victoryPipeGroup) RealTime(engine::Tweens::Fade(*victoryPipeGroup, 1, tuning.pipeFadeTime, *this));
    if (victoryPipe) RealTime(engine::Tweens::Scale(victoryPipe->transform(), 1.0f, tuning.pipeScaleTime));
    co_await engine::WaitRealSeconds(tuning.stepWait);

    if (PlayerData::BestLevelFinish() >=
        FireBaseController::game_play_level_display_intertitial_ads_value + tuning.skipFromLevelsAfterAds) {
        canSkip = true;
        SetActive(tapToSkip, true);
    }
    if (victoryPipe) victoryPipe->PopInStars(tuning.starsScaleTime);
    co_await engine::WaitRealSeconds(tuning.starsScaleTime);
    FireBubbleWin();
}

void UIInGameController::FireBubbleWin() {
    const int shots = GameDefine::NUMBER_SHOTS;
    const float y0 = CameraController::yMainCamera;
    const float a = VeryThin(cameraCtr) ? cameraCtr->offsetCam * 0.25f : 0.0f;
    const engine::Vector3 launch{5.5f, -0.8f - 3 * y0, -1};
    const engine::Vector3 mouth = bubbleVictoryPos ? bubbleVictoryPos->position() : engine::Vector3{5.5f, 4, -1};
    const engine::Vector3 end{mouth.x, mouth.y, launch.z};
    // Even bubbles curve up on the left, odd ones on the right.
    const std::vector<engine::Vector3> paths[2] = {
        {{4.25f - a, 0.25f - 3 * y0, launch.z}, {4.0f - a, 1.0f - 3 * y0, launch.z},
         {4.25f - a, 1.75f - 3 * y0, launch.z}, end},
        {{6.75f + a, 0.25f - 3 * y0, launch.z}, {7.0f + a, 1.0f - 3 * y0, launch.z},
         {6.75f + a, 1.75f - 3 * y0, launch.z}, end},
    };
    PoolObj* pool = PoolObj::instance;
    if (!pool) return;
    const int winLayer = engine::LayerMask::NameToLayer(GameDefine::LAYER_BUBBLE_WIN);
    for (int i = 0; i < shots; ++i) {
        PooledBubble* pooled = pool->GetBubble(engine::Random::Range(0, 7), false);
        if (!pooled) continue;
        engine::Object& o = pooled->gameObject();
        o.transform().SetPosition(launch);
        if (winLayer >= 0) o.SetLayer(winLayer);
        if (auto* bubble = dynamic_cast<Bubble*>(pooled)) bubble->SetLayer(GameDefine::SL_UI, 1);
        o.SetActive(false);
        StartCoroutine(LaunchBubbleWin(&o, paths[i % 2], static_cast<float>(i) * tuning.fireInterval));
    }
}

engine::Routine UIInGameController::LaunchBubbleWin(engine::Object* bubble, std::vector<engine::Vector3> path,
                                                    float delay) {
    co_await engine::WaitRealSeconds(delay);
    if (isSkipped) {
        if (PoolObj::instance) PoolObj::instance->SetBubble(bubble->GetComponent<PooledBubble>());
        co_return;
    }
    if (gunCtr) {
        gunCtr->UpdateMove(-1);
    } else {
        GameDefine::NUMBER_SHOTS = std::max(0, GameDefine::NUMBER_SHOTS - 1);
    }
    ++bubblesInFlight_;
    onFireBubble = true;
    bubble->SetActive(true);
    engine::Transform& t = bubble->transform();
    RealTime(engine::Tweens::Scale(t, tuning.bubbleScale, tuning.bubbleScaleTime));
    engine::LifeWatch self = Watch();
    RealTime(engine::Tweens::Path(t, std::move(path), tuning.bubbleFlyTime))->OnComplete([this, self, bubble] {
        if (!self.expired()) OnCompleteMoveBubble(bubble);
    });
}

void UIInGameController::OnCompleteMoveBubble(engine::Object* bubble) {
    if (PoolObj::instance && bubble) PoolObj::instance->SetBubble(bubble->GetComponent<PooledBubble>());
    bubblesInFlight_ = std::max(0, bubblesInFlight_ - 1);
    // Several bubbles fly at once: the pipe waits until the last of them is in.
    onFireBubble = bubblesInFlight_ > 0;
    if (isSkipped) return;
    if (currentBubblesProgress < MAX_BAR_VALUE) ++currentBubblesProgress;
    ++currentBubblesProgressCount;
    if (!isPipeBarRunning) {
        isPipeBarRunning = true;
        runProgressPipe = StartCoroutine(RunProgressPipe());
    }
    if (victoryPipe) victoryPipe->FlareMouth();
    PlayCue(TypeAudio::Eff_PipeBubble);
}

engine::Routine UIInGameController::RunProgressPipe() {
    float fill = victoryPipe ? victoryPipe->Fill() : 0.0f;
    // In floating point: two bubbles of six fill a third of the pipe.
    auto target = [this] {
        return std::min(static_cast<float>(currentBubblesProgress) / static_cast<float>(MAX_BAR_VALUE), 1.0f);
    };
    auto crownDue = [this] {
        return currentBubblesProgressCount >= MAX_BAR_VALUE && victoryPipe && !victoryPipe->CrownLit();
    };
    while (fill < target() || GameDefine::NUMBER_SHOTS > 0 || onFireBubble) {
        if (fill < target()) {
            fill = std::min(fill + tuning.fillStep, 1.0f);
            if (victoryPipe) {
                victoryPipe->SetFill(fill);
                // A hair of tolerance so that a full slot counts although the sum of steps falls short.
                victoryPipe->UpdateStars(static_cast<int>(std::floor(fill * MAX_BAR_VALUE + 1e-4f)));
            }
        }
        if (crownDue()) ActiveCrownEffect();
        co_await engine::WaitFrame();
    }
    if (crownDue()) ActiveCrownEffect();
    canSkip = false;
    if (currentBubblesProgressCount >= MAX_BAR_VALUE) co_await engine::WaitRealSeconds(tuning.fullPipeWait);

    engine::LifeWatch self = Watch();
    engine::Tweens::DelayedCall(*this, tuning.pipeLeaveDelay, [this, self] {
        if (self.expired()) return;
        if (victoryPipe) victoryPipe->SettleGlowingStar();
        SlidePipeOut();
    });
    CalculateCloudPosition();
    co_await engine::WaitRealSeconds(tuning.afterPipeWait);
    co_await OfferInterstitial();
    StartCoroutine(CompletePipeProgress(0));
}

void UIInGameController::ActiveCrownEffect() {
    if (!victoryPipe || victoryPipe->CrownLit()) return;
    victoryPipe->ActiveCrown(0.25f, 0.35f);
    PlayCue(TypeAudio::Eff_Crown);
}

void UIInGameController::SlidePipeOut() {
    if (victoryPipe) {
        RealTime(engine::Tweens::LocalMoveX(victoryPipe->transform(), tuning.pipeLeaveX, tuning.pipeLeaveTime)
                     ->SetEase(engine::Ease::InBack));
    }
    if (victoryPanelBG) RealTime(engine::Tweens::Fade(*victoryPanelBG, 0, tuning.pipeLeaveTime));
    SetActive(tapToSkip, false);
    canSkip = false;
}

void UIInGameController::SkipVictoryEffect() {
    if (!canSkip || isSkipped) return;
    isSkipped = true;
    onFireBubble = false;
    SetActive(tapToSkip, false);
    if (showVictoryEffect != 0) StopCoroutine(showVictoryEffect);
    if (runProgressPipe != 0) StopCoroutine(runProgressPipe);
    showVictoryEffect = runProgressPipe = 0;
    CalculateCloudPosition();
    SlidePipeOut();
    StartCoroutine(CompleteAfterSkip());
}

engine::Routine UIInGameController::CompleteAfterSkip() {
    co_await engine::WaitRealSeconds(tuning.pipeLeaveTime);
    co_await OfferInterstitial();
    StartCoroutine(CompletePipeProgress(0));
}

engine::Routine UIInGameController::OfferInterstitial() {
    if (!Orvo_AdManager::IsInterstitialLoaded()) co_return;
    interstitialClosed_ = false;
    engine::LifeWatch self = Watch();
    Orvo_AdManager::ShowIntertitial(
        false,
        [this, self] {
            if (!self.expired()) interstitialClosed_ = true;
        },
        "GameWin_Continue");
    co_await engine::WaitRealSeconds(tuning.interstitialWait);
    // The celebration does not play behind an advert.
    co_await engine::WaitUntil([this] { return interstitialClosed_; });
}

// ---- the celebration ---------------------------------------------------------------------

engine::Routine UIInGameController::CompletePipeProgress(float delay) {
    if (pipeCompleted_) co_return;
    pipeCompleted_ = true;
    canSkip = false;
    SetActive(tapToSkip, false);
    co_await engine::WaitRealSeconds(delay);
    switch (GameManager::eMode) {
        case ModeGame::FreeTheBuddies:
            StartWinSceneDowntoBottom(0);
            break;
        case ModeGame::HelpGhostBuddied:
            SetActive(queenStageObj, true);
            if (queenFigure) {
                queenFigure->PlayQueenDropAnim();
                if (queenFigure->queenAnim && queenStageObj) {
                    // In front of her stage, with the celebration.
                    queenFigure->queenAnim->SetSortingLayerName(GameDefine::SL_EFFECT);
                    engine::Transform& queen = queenFigure->queenAnim->transform();
                    const engine::Vector3 stage = queenStageObj->transform().position();
                    const engine::Vector3 onStage{stage.x, stage.y + tuning.queenStageRise, queen.position().z};
                    RealTime(engine::Tweens::Move(queen, onStage, tuning.queenStageMoveTime));
                    RealTime(engine::Tweens::Scale(queen, tuning.queenStageScale, tuning.queenStageMoveTime));
                }
            }
            co_await engine::WaitRealSeconds(tuning.queenStageWait);
            StartWinSceneDowntoBottom(2);
            break;
        case ModeGame::ClearAllBubbles:
            if (chestFigure) chestFigure->PlayChestOpenAnim();
            co_await engine::WaitRealSeconds(tuning.chestOpenWait);
            StartWinSceneUptoTop(1);
            break;
    }
}

void UIInGameController::StartWinSceneUptoTop(int sceneIndex) { StartCoroutine(WinSceneUptoTop(sceneIndex)); }

void UIInGameController::StartWinSceneDowntoBottom(int sceneIndex) {
    StartCoroutine(WinSceneDowntoBottom(sceneIndex));
}

namespace {

// The sky behind the camera's travel fades in, dressed for the win.
void RaiseSky(engine::SpriteRenderer* topBG, ThemeManager* theme, float fadeTime) {
    if (theme) theme->SetupTopBGForWinScene();
    if (!topBG) return;
    topBG->gameObject().SetActive(true);
    topBG->SetAlpha(0);
    RealTime(engine::Tweens::Fade(*topBG, 1, fadeTime));
}

void ShowScene(engine::Object* root, const std::array<engine::Object*, 3>& scenes, int index) {
    SetActive(root, true);
    for (int i = 0; i < static_cast<int>(scenes.size()); ++i) SetActive(scenes[static_cast<size_t>(i)], i == index);
}

void FadeStopWinMusic(float time, float delay) {
    if (SoundManager::Instance) SoundManager::Instance->FadeStopSound(TypeAudio::BG_Win, time, delay);
}

}  // namespace

void UIInGameController::MoveCameraY(float y, float duration, float delay) {
    engine::Camera* cam = cameraCtr ? cameraCtr->GameCam() : nullptr;
    if (!cam) return;
    CameraController* notify = cameraCtr;
    RealTime(engine::Tweens::LocalMoveY(cam->transform(), y, duration)
                 ->SetEase(engine::Ease::InOutQuad)
                 ->SetDelay(delay)
                 ->OnUpdate([notify] { notify->CameraOrMapMove(); }));
}

engine::Routine UIInGameController::WinSceneUptoTop(int sceneIndex) {
    RaiseSky(topBG, themeManager, tuning.topBGFadeTime);
    MoveCameraY(topCameraPos, tuning.cameraRiseTime, tuning.cameraRiseDelay);
    EnableWinClouds(true);
    ShowScene(victorySceneObj, victoryScenes, sceneIndex);
    const float thin = VeryThin(cameraCtr) ? cameraCtr->thinScreenYOffset : 0.0f;
    if (victoryRibbon) {
        const engine::Vector3 p = tuning.ribbonTopPos;
        victoryRibbon->transform().SetLocalPosition({p.x, p.y + tuning.ribbonTopThinRaise * thin, p.z});
    }
    if (clearBubbleModeAnim) {
        const engine::Vector3 p = tuning.clearModeAnimPos;
        clearBubbleModeAnim->SetLocalPosition({p.x, p.y + tuning.clearModeAnimThinRaise * thin, p.z});
    }
    FadeStopWinMusic(tuning.winMusicFadeTime, 0);
    co_await engine::WaitRealSeconds(tuning.sceneRevealDelay);
    co_await RibbonThenWinPopup();
}

engine::Routine UIInGameController::WinSceneDowntoBottom(int sceneIndex) {
    RaiseSky(topBG, themeManager, tuning.topBGFadeTime);
    engine::Camera* cam = cameraCtr ? cameraCtr->GameCam() : nullptr;
    const float y0 = cam ? cam->transform().localPosition().y : 0.0f;
    MoveCameraY(topCameraPos, tuning.cameraRiseTime, tuning.cameraRiseDelay);
    EnableWinClouds(true);
    if (birdsGroup) {
        SetActive(&birdsGroup->gameObject(), true);
        RealTime(engine::Tweens::LocalMoveX(*birdsGroup, tuning.birdsTargetX, tuning.birdsFlyTime)
                     ->SetEase(engine::Ease::Linear)
                     ->SetDelay(tuning.birdsFlyDelay));
    }
    FadeStopWinMusic(tuning.winMusicFadeTime, 1.5f);
    co_await engine::WaitRealSeconds(tuning.sceneRevealDelay);

    ShowScene(victorySceneObj, victoryScenes, sceneIndex);
    // The launcher is put away: the celebration stands where it was.
    SetActive(launcherObj, false);
    if (themeManager) themeManager->UpdateFadeColor(sceneIndex);
    const float lineTopYOffset = gameCtr ? gameCtr->lineTopYOffset : 0.0f;
    MoveCameraY(y0 - tuning.cameraDropBelow - lineTopYOffset * 0.5f, tuning.cameraDropTime, tuning.cameraDropDelay);
    co_await engine::WaitRealSeconds(tuning.cameraDropDelay + tuning.cameraDropTime);

    if (victoryRibbon) {
        float raise = 0;
        if (VeryThin(cameraCtr)) {
            raise = cameraCtr->thinScreenYOffset * (cameraCtr->ScreenRatio() > 2 ? tuning.ribbonBottomThinRaiseTall
                                                                                : tuning.ribbonBottomThinRaise);
        }
        const engine::Vector3 p = tuning.ribbonBottomPos;
        victoryRibbon->transform().SetLocalPosition({p.x, p.y + raise, p.z});
    }
    co_await RibbonThenWinPopup();
}

engine::Routine UIInGameController::RibbonThenWinPopup() {
    if (victoryRibbon) {
        victoryRibbon->gameObject().SetActive(true);
        victoryRibbon->SetAnimation(0, "Appear", false);
    }
    PlayCue(TypeAudio::Eff_EndGameWin);
    co_await engine::WaitRealSeconds(victoryRibbon ? victoryRibbon->Duration("Appear") : 0.0f);
    if (victoryRibbon) victoryRibbon->SetAnimation(0, "Idle", true);

    UIPopupWin* win = popupCtr ? popupCtr->GetPopup<UIPopupWin>(UIPopupController::Win) : nullptr;
    if (popupCtr) popupCtr->DoShowPopup(UIPopupController::Win, true);
    victoryFinished_ = true;
    // The popup may wait for another one to close; its stars come once it is up.
    if (win) co_await engine::WaitUntil([win] { return win->IsShown(); });
    const float step = starWinAnimTime + starWinDelayTime;
    for (int i = 0; i < std::min(starCount, static_cast<int>(stars.size())); ++i) {
        engine::Image* star = stars[static_cast<size_t>(i)];
        if (!star) continue;
        engine::LifeWatch self = Watch();
        engine::Tweens::DelayedCall(*this, static_cast<float>(i) * step, [this, self, star, i] {
            if (!self.expired()) CreateEffectStarWin(star, i, starWinAnimTime);
        });
    }
}

void UIInGameController::CreateEffectStarWin(engine::Image* objStar, int index, float time) {
    if (!objStar) return;
    engine::Transform& t = objStar->transform();
    const engine::Vector3 scale = t.localScale();
    const float rotation = t.localRotation();
    objStar->SetAlpha(0.2f);
    t.SetLocalRotation(250);
    t.SetLocalScale(scale * 5.0f);
    objStar->gameObject().SetActive(true);
    RealTime(engine::Tweens::Scale(t, scale, time)->SetEase(engine::Ease::InQuad));
    RealTime(engine::Tweens::LocalRotate(t, rotation, time)->SetEase(engine::Ease::InQuad));
    static constexpr TypeAudio kCues[] = {TypeAudio::Eff_UIStar_1, TypeAudio::Eff_UIStar_2, TypeAudio::Eff_UIStar_3};
    engine::LifeWatch self = Watch();
    RealTime(engine::Tweens::Fade(*objStar, 1, time)->SetEase(engine::Ease::InQuad))->OnComplete([this, self, index] {
        if (!self.expired() && index >= 0 && index < 3) PlayCue(kCues[index]);
    });
}

void UIInGameController::CalculateCloudPosition() {
    if (!VeryThin(cameraCtr)) return;
    const float offset = cameraCtr->offsetCam;
    topCameraPos -= offset > 2 ? offset - 1 : offset;
    if (cloudsObj) {
        const engine::Vector3 p = cloudsObj->localPosition();
        cloudsObj->SetLocalPosition({p.x, p.y - offset, p.z});
    }
}

void UIInGameController::EnableWinClouds(bool active) {
    if (cloudsObj) cloudsObj->gameObject().SetActive(active);
}

void UIInGameController::PlayCue(TypeAudio cue) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(cue);
}

}  // namespace hexpop
