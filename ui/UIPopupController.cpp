/*
 * Decides when popups open, and runs the timed sequences around a level as coroutines that wait on
 * real time. Requests go through DoShowPopup, which opens a popup or queues it while another
 * closes; each popup reports back through PopupClosed, which opens the next in line. The start
 * sequence shows the banner, hands over to the tutorial or to play, then applies the map boosters.
 * Scene effects are reached through callbacks that may be unset, so they are tested before use.
 * Several sequences move the shared GameState on, and the start ones do so only from Waiting.
 */
#include "ui/UIPopupController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"
#include "services/FireBaseController.h"
#include "services/Localization.h"
#include "ui/UIInGameController.h"
#include "ui/UIPopupBase.h"
#include "ui/UIPopupNoLives.h"
#include "ui/UIPopupNotice.h"

namespace hexpop {

namespace {

constexpr float kPanelFadeTime = 0.35f;

// Kill is given the image as its AlphaTarget base, whose address can differ from that of the Image
// itself under multiple inheritance.
engine::AlphaTarget* Faded(engine::Image* image) { return static_cast<engine::AlphaTarget*>(image); }

}  // namespace

void UIPopupController::Awake() {
    Instance = this;
    showPopup = None;
    isReplaySetting = isHomeSetting = forceGameOver = false;
    alreadyShowWarning = alreadyShowRecommend = false;
}

void UIPopupController::Start() {
    // The builder makes every popup hidden; they only need to know their controller.
    for (UIPopupBase* popup : AllPopups()) popup->popupCtr = this;
}

// Leaves out empty slots, so callers need no null checks. The notice and no-lives popups are
// included, so they count as closing or active although DoShowPopup cannot reach them.
std::vector<UIPopupBase*> UIPopupController::AllPopups() const {
    std::vector<UIPopupBase*> all;
    for (UIPopupBase* popup : uiPopupBases) {
        if (popup) all.push_back(popup);
    }
    if (noticePopup) all.push_back(noticePopup);
    if (noLivesPopup) all.push_back(noLivesPopup);
    return all;
}

void UIPopupController::OnDestroy() {
    // A newer controller may have taken over Instance by now; it must not be cleared then.
    if (Instance == this) Instance = nullptr;
}

float UIPopupController::Now() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

void UIPopupController::PlaySound(TypeAudio cue) const {
    if (playSound) playSound(cue);
}

// ---- the dimming panel -------------------------------------------------------------------

void UIPopupController::FadeInPanelBG() {
    if (!panelPopup || !panelPopupImg) return;
    engine::TweenManager::Kill(Faded(panelPopupImg));
    // The fade starts from transparent even when the panel was still visible from an earlier
    // popup.
    panelPopupImg->SetAlpha(0);
    panelPopup->SetActive(true);
    engine::Tweens::Fade(*panelPopupImg, panelAlpha, kPanelFadeTime)->SetUpdate(true);
}

void UIPopupController::FadeOutPanelBG() {
    if (!panelPopup || !panelPopupImg || !panelPopup->activeSelf()) return;
    engine::TweenManager::Kill(Faded(panelPopupImg));
    engine::Object* panel = panelPopup;
    engine::Tweens::Fade(*panelPopupImg, 0, kPanelFadeTime)->SetUpdate(true)->OnComplete([this, panel] {
        // A popup that opened meanwhile keeps its backdrop.
        if (!AnyPopupActive()) panel->SetActive(false);
    });
}

// ---- popups ------------------------------------------------------------------------------

UIPopupBase* UIPopupController::GetPopup(ShowPopup popupType) const {
    const int index = static_cast<int>(popupType);
    // None is -1 and ends here too, so callers get null for it as for an unknown index.
    if (index < 0 || index >= kPopupCount) return nullptr;
    return uiPopupBases[index];
}

UIPopupBase* UIPopupController::ClosingPopup() const {
    for (UIPopupBase* popup : AllPopups()) {
        if (popup->IsClosing()) return popup;
    }
    return nullptr;
}

bool UIPopupController::IsQueued(ShowPopup popupType) const {
    return std::any_of(queue_.begin(), queue_.end(), [popupType](const QueuedPopup& q) { return q.type == popupType; });
}

bool UIPopupController::AnyPopupActive() const {
    // A waiting popup counts as active, so the panel is not switched off in the gap before it
    // opens.
    if (!queue_.empty()) return true;
    const std::vector<UIPopupBase*> all = AllPopups();
    // IsShown stays true during the shrink, so a closing popup counts as well.
    return std::any_of(all.begin(), all.end(), [](const UIPopupBase* p) { return p->IsShown(); });
}

// The cast accepts any number; GetPopup checks the range, and a bad index other than -1 ends in a
// log warning.
void UIPopupController::DoShowPopup(int popupIndex) { DoShowPopup(static_cast<ShowPopup>(popupIndex), true); }

void UIPopupController::DoShowPopup(ShowPopup popupType, bool doFadeIn) {
    UIPopupBase* popup = GetPopup(popupType);
    if (!popup) {
        if (popupType != None) engine::Log::Warning("Popup " + std::to_string(popupType) + " is not in this scene");
        return;
    }
    if (popup->IsOpenAndSteady() || IsQueued(popupType)) return;
    // This also catches a request for the very popup that is closing: it waits for its own close
    // to finish and then opens afresh.
    if (ClosingPopup()) {
        queue_.push_back({popupType, doFadeIn});
        return;
    }
    OpenNow(popupType, doFadeIn);
}

void UIPopupController::OpenNow(ShowPopup popupType, bool doFadeIn) {
    if (UIPopupBase* popup = GetPopup(popupType)) popup->ShowPopup(doFadeIn);
}

void UIPopupController::DoHidePopup(ShowPopup popupType, bool doFadeOut) {
    // A popup still waiting to open is simply dropped from the queue.
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [popupType](const QueuedPopup& q) { return q.type == popupType; }),
                 queue_.end());
    // The popup may be open as well as queued, so it is told to hide in either case; the base
    // ignores this when it is not shown.
    if (UIPopupBase* popup = GetPopup(popupType)) popup->HidePopup(doFadeOut);
}

// Opens at most one popup per call; the rest wait for that one to close. Entries that have no
// popup or are open already are dropped on the way. If another popup is still closing, the queue
// is left alone, since its own close leads back here.
void UIPopupController::PopupClosed(UIPopupBase*) {
    while (!queue_.empty() && !ClosingPopup()) {
        // Copied, because pop_front destroys the element that front() refers to.
        const QueuedPopup next = queue_.front();
        queue_.pop_front();
        UIPopupBase* popup = GetPopup(next.type);
        if (!popup || popup->IsOpenAndSteady()) continue;
        OpenNow(next.type, next.doFadeIn);
        return;
    }
}

// ---- the start of the level --------------------------------------------------------------

void UIPopupController::ShowStartGame() {
    // A level that cannot be played, or not without a life, never starts.
    if (startShown_ || (UIInGameController::Instance && UIInGameController::Instance->Ended())) return;
    // Set before the coroutine runs, so a second call during the banner is refused.
    startShown_ = true;
    StartCoroutine(ShowStartGameRoutine());
}

engine::Routine UIPopupController::ShowStartGameRoutine() {
    // LogDuration later measures the play time from this moment, so the banner's time is included.
    durationPlay = Now();
    const int mode = static_cast<int>(GameManager::eMode);
    if (targetImg && goalIcon) targetImg->SetSprite(goalIcon());
    // A mode outside the list leaves the text as it is instead of reading past the end.
    if (targetTxt && mode >= 0 && mode < static_cast<int>(targetStrs.size())) {
        targetTxt->SetText(Localization::Get(targetStrs[mode]));
    }
    const int level = levelPlayed ? levelPlayed() : PlayerData::CurrentLevel();
    // From the threshold level on, the banner and its waits are skipped and the level starts at
    // once.
    if (level < GameDefine::LEVEL_TURNOFF_START_POPUP && startGamePopup) {
        engine::Transform& banner = startGamePopup->transform();
        banner.SetLocalScale({1, 0, 1});
        startGamePopup->SetActive(true);
        FadeInPanelBG();
        if (targetAnim) {
            targetAnim->SetLocalScale({0.6f, 0.6f, 1});
            engine::Tweens::Scale(*targetAnim, engine::Vector3{1, 1, 1}, 0.6f)
                ->SetEase(engine::Ease::OutElastic)
                ->SetDelay(0.25f)
                ->SetUpdate(true);
        }
        PlaySound(TypeAudio::Eff_UIOpenClosePopup);
        engine::Tweens::ScaleY(banner, 1, 0.85f)->SetEase(engine::Ease::OutElastic, 0.5f)->SetUpdate(true);
        // The banner grows for 0.85 seconds and then rests for 0.75. With the 0.4 seconds of
        // shrinking below, play starts about 2 seconds after the banner appears.
        co_await engine::WaitRealSeconds(0.85f + 0.75f);
        PlaySound(TypeAudio::Eff_UIOpenClosePopup);
        engine::Tweens::ScaleY(banner, 0, 0.4f)->SetEase(engine::Ease::InBack)->SetUpdate(true);
        co_await engine::WaitRealSeconds(0.4f);
    }
    StartGameAfterPopup(gun_);
    // The boosters follow half a second after the start, on the tutorial path too.
    co_await engine::WaitRealSeconds(0.5f);
    ActiveMapBooster(gun_, 0);
}

void UIPopupController::StartGameAfterPopup(GunController*) {
    if (startGamePopup) startGamePopup->SetActive(false);
    // The level this scene was built for comes first; the stored current level is only the
    // fallback.
    const int level = levelPlayed ? levelPlayed() : PlayerData::CurrentLevel();
    // On the tutorial path the panel is not faded out, the first target move is not triggered and
    // HelpBooster does not run, so its switch to Ingame does not happen here.
    if (GameManager::HELP_GAME && openTutorial) {
        openTutorial(level);
        return;
    }
    FadeOutPanelBG();
    if (playMainIdle) playMainIdle();
    if (targetFlyFirstMove) targetFlyFirstMove();
    StartCoroutine(HelpBooster());
}

engine::Routine UIPopupController::HelpBooster() {
    co_await engine::WaitRealSeconds(1.5f);
    // The state may have changed during the wait, for example to an ended level, and only Waiting
    // may be replaced.
    if (GameState::state == State::Waiting) GameState::state = State::Ingame;
}

void UIPopupController::ActiveMapBooster(GunController*, float delayTime) {
    std::vector<MapBoosterType> boosters;
    // The swap empties the shared list before anything is applied, so a second call cannot grant
    // the same boosters again. Types other than BonusMove are dropped with it and have no effect
    // here.
    boosters.swap(PlayerData::currentMapBoosters);
    for (MapBoosterType booster : boosters) {
        if (booster != MapBoosterType::BonusMove) continue;
        if (flyMoveBonus) {
            flyMoveBonus(delayTime);
            PlaySound(TypeAudio::Eff_MapBooster);
        }
        // With the flying effect the moves are added 2 seconds after it is due, so a delay of 0
        // gives 2 seconds; without the effect they come after the plain delay. Two BonusMove
        // entries run two coroutines and add their moves twice.
        StartCoroutine(ApplyMapBoosterAfter(flyMoveBonus ? delayTime + 2.0f : delayTime));
    }
}

engine::Routine UIPopupController::ApplyMapBoosterAfter(float delay) {
    co_await engine::WaitRealSeconds(delay);
    if (restoreMoveCounterColour) restoreMoveCounterColour();
    if (addMoves) addMoves(GameDefine::MAP_BONUS_MOVE);
    // After a normal start HelpBooster has usually made this switch already, at 1.5 seconds
    // against about 2.5 here. After a tutorial start this may be the step that makes it.
    if (GameState::state == State::Waiting) GameState::state = State::Ingame;
}

void UIPopupController::ShowLevelError(const std::string& reason) {
    if (!noticePopup) return;
    // Start hands out the controller as well; setting it here makes the call work before Start has
    // run.
    noticePopup->popupCtr = this;
    const bool map = engine::SceneManager::IsRegistered(GameManager::SCENE_SELECTMAP);
    std::string sentence = reason;
    // The first letter becomes a capital and a full stop is added, so "no goal" is shown as "No
    // goal.". The cast to unsigned char is needed because toupper is undefined for negative char
    // values.
    if (!sentence.empty()) sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    // The button and its action are given only when the map scene is registered; otherwise both
    // are empty.
    noticePopup->Show("This level cannot be played", sentence + ".", map ? "Back to map" : "",
                      map ? std::function<void()>([] {
                          if (UIInGameController::Instance) UIInGameController::Instance->LoadScene(GameManager::SCENE_SELECTMAP);
                      })
                          : std::function<void()>());
}

// Opens the popup directly, without the queue that DoShowPopup uses.
void UIPopupController::ShowNoLives() {
    if (!noLivesPopup) return;
    noLivesPopup->popupCtr = this;
    noLivesPopup->ShowPopup(true);
}

// ---- the low-shots warning ---------------------------------------------------------------

void UIPopupController::ShowWarningPopup() { StartCoroutine(WarningRoutine()); }

engine::Routine UIPopupController::WarningRoutine() {
    co_await engine::WaitUntil([] { return GameState::stateIngame == StateIngame::Free; });
    co_await engine::WaitRealSeconds(0.5f);
    // Tested after the waits, because several calls may be waiting at once: the first to get here
    // sets the flag and the others stop. A win during the wait also cancels the warning.
    if (alreadyShowWarning || GameState::state == State::GameWin) co_return;
    alreadyShowWarning = true;
    if (playMainWarning) playMainWarning();
    if (warningPopup) {
        // The "few shots left" ribbon slides in over the launcher and away again.
        engine::Transform& t = warningPopup->transform();
        t.SetLocalScale({0, 0, 1});
        warningPopup->SetActive(true);
        PlaySound(TypeAudio::Eff_UI5MoveLeft);
        engine::Tweens::Scale(t, engine::Vector3{1, 1, 1}, 0.35f)->SetEase(engine::Ease::OutBack)->SetUpdate(true);
        engine::Object* warning = warningPopup;
        // Set up together with the growth, so its delay runs from the moment the ribbon appears,
        // not from the end of the growth.
        engine::Tweens::Scale(t, engine::Vector3{0, 0, 1}, 0.35f)
            ->SetEase(engine::Ease::InBack)
            ->SetDelay(GameDefine::WARNING_SHOW_TIME)
            ->SetUpdate(true)
            ->OnComplete([warning] { warning->SetActive(false); });
    }
    if (!alreadyShowRecommend) {
        // Set before the conditions in RecommendBooster are checked, so a recommendation that is
        // turned down there is not tried again.
        alreadyShowRecommend = true;
        StartCoroutine(RecommendBooster());
    }
}

engine::Routine UIPopupController::RecommendBooster() {
    co_await engine::WaitRealSeconds(2.0f);
    if (!FireBaseController::enable_recommend_booster_value || !recommendFinger) co_return;
    // An unset callback counts as a bar that is not ready.
    if (!boosterBarReady || !boosterBarReady()) co_return;
    recommendFinger->SetActive(true);
    if (auto* image = recommendFinger->GetComponent<engine::Image>()) {
        image->SetAlpha(0);
        engine::Tweens::Fade(*image, 1, 0.35f)->SetUpdate(true);
    }
    co_await engine::WaitRealSeconds(GameDefine::WARNING_SHOW_TIME);
    // The finger may have been hidden by another call during the wait; the activeSelf test then
    // makes this one do nothing.
    HideRecommendFinger();
}

void UIPopupController::HideRecommendFinger() {
    if (!FireBaseController::enable_recommend_booster_value || !recommendFinger || !recommendFinger->activeSelf()) return;
    engine::Object* finger = recommendFinger;
    if (auto* image = recommendFinger->GetComponent<engine::Image>()) {
        // Stops a fade-in that may still be running, so that it cannot work against the fade-out.
        engine::TweenManager::Kill(Faded(image));
        // The object is switched off only after the fade, and until then a further call starts the
        // fade again.
        engine::Tweens::Fade(*image, 0, 0.35f)->SetUpdate(true)->OnComplete([finger] { finger->SetActive(false); });
    } else {
        finger->SetActive(false);
    }
}

// ---- the end of the level ----------------------------------------------------------------

void UIPopupController::ShowLose() {
    // The state may have moved on since the loss, so the popup opens only while the game is still
    // over.
    if (GameState::state != State::GameOver) return;
    DoShowPopup(Lose, true);
}

void UIPopupController::RewardOutOfMove(int rewardCount) {
    // A second request while moves are being given back is dropped, so the reward is not paid
    // twice. The flag is cleared at the end of the routine.
    if (rewardRunning_) return;
    rewardRunning_ = true;
    StartCoroutine(RewardOutOfMoveRoutine(rewardCount));
}

engine::Routine UIPopupController::RewardOutOfMoveRoutine(int rewardCount) {
    DoHidePopup(Lose, true);
    if (UIInGameController::Instance) UIInGameController::Instance->LevelContinued();
    // Equals the default closing time of a popup, so the characters and the effect start once the
    // popup has shrunk.
    co_await engine::WaitRealSeconds(0.35f);
    showPopup = None;
    if (playMainIdle) playMainIdle();
    if (playHelperIdle) playHelperIdle();
    if (flyMoveBonus) {
        // The moves arrive with the effect; without one the launcher shows them itself.
        flyMoveBonus(0);
        PlaySound(TypeAudio::Eff_MapBooster);
        co_await engine::WaitRealSeconds(2.0f);
    }
    if (restoreMoveCounterColour) restoreMoveCounterColour();
    if (addMoves) addMoves(rewardCount);
    if (moveNextBubbleToGun) moveNextBubbleToGun();
    // Play resumes only after the moves are added and the next bubble has been called in, so the
    // level does not run on with no shots.
    GameState::state = State::Ingame;
    if (restartLevelMusic) restartLevelMusic();
    rewardRunning_ = false;
}

// Keeps a running average from the stored number of plays and the old average. With 3 plays
// averaging 100 seconds and a new one of 60, it is (60 + 3 * 100) / 4 = 90; the events then carry
// "1.000" and "1.500" minutes. The stored average is rounded to whole seconds, while the logged
// one is not.
void UIPopupController::LogDuration(const std::string& eventName) {
    const int n = PlayerData::GetTimePlayForDuration();
    const double average = PlayerData::GetDuration_Avg();
    PlayerData::SetTimePlayForDuration(n + 1);
    // Never below zero, so a start time later than now cannot pull the average down with a
    // negative play.
    const double seconds = std::round(std::max(0.0f, Now() - durationPlay));
    const double newAverage = (seconds + n * average) / (n + 1);
    PlayerData::SetDuration_Avg(static_cast<int>(std::lround(newAverage)));
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%.3f", seconds / 60.0);
    char averageMinutes[32];
    std::snprintf(averageMinutes, sizeof averageMinutes, "%.3f", newAverage / 60.0);
    Analytics::LogEvent(eventName, "duration", minutes);
    Analytics::LogEvent(eventName, "duration_avg", averageMinutes);
}

void UIPopupController::PauseIfPlaying() {
    if (GameState::state != State::Ingame || AnyPopupActive()) return;
    // With one argument the int overload is chosen, which dims the panel.
    DoShowPopup(Settings);
}

void UIPopupController::OnApplicationFocus(bool hasFocus) {
    // Getting the focus back does nothing, so the player has to close the pause popup.
    if (!hasFocus && pauseWhenUnfocused) PauseIfPlaying();
}

}  // namespace hexpop
