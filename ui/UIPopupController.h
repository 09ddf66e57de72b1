#pragma once
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "presentation/TypeAudio.h"

namespace engine {
class Image;
class Object;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class GunController;
class UIPopupBase;
class UIPopupNoLives;
class UIPopupNotice;

// The switchboard of the level scene's modal layer: the dimming panel behind popups, the
// start-of-level banner, the map boosters applied at level start, the low-shots warning,
// the moves given back after a loss, and the popups themselves, one per ShowPopup value.
//
// Only one popup shows at a time. A popup asked for while another is closing waits in a
// queue and opens as soon as the other has gone; a popup that shows or waits already is
// never added a second time.
class UIPopupController : public engine::Component {
public:
    enum ShowPopup : int { None = -1, Win = 0, Settings = 1, QuitLevel = 2, Lose = 3, Tutorial = 4, Rate = 5, Wifi = 6 };
    static constexpr int kPopupCount = 7;

    static inline UIPopupController* Instance = nullptr;

    engine::Object* panelPopup = nullptr;  // the dimming panel
    engine::Image* panelPopupImg = nullptr;
    engine::Object* warningPopup = nullptr;
    engine::Object* startGamePopup = nullptr;  // the banner
    engine::Image* targetImg = nullptr;
    engine::Text* targetTxt = nullptr;
    engine::Transform* targetAnim = nullptr;
    std::vector<std::string> targetStrs = {"txt_start_mode_1", "txt_start_mode_2", "txt_start_mode_3"};
    std::array<UIPopupBase*, kPopupCount> uiPopupBases{};
    // Outside the ShowPopup order: why a level cannot be played, and the wait for a life.
    UIPopupNotice* noticePopup = nullptr;
    UIPopupNoLives* noLivesPopup = nullptr;
    ShowPopup showPopup = None;
    bool isReplaySetting = false;
    bool isHomeSetting = false;
    bool forceGameOver = false;  // the loss cannot be continued
    engine::Object* recommendFinger = nullptr;
    bool alreadyShowWarning = false;
    bool alreadyShowRecommend = false;
    float durationPlay = 0;  // real seconds at the start of the level
    float panelAlpha = 0.6f;

    // ---- what the rest of the scene provides (wired by the scene builder) --------------
    std::function<void(TypeAudio)> playSound;
    std::function<engine::SpritePtr()> goalIcon;       // the top bar's goal icon
    std::function<int()> levelPlayed;                  // the level this scene was built for
    std::function<bool()> levelHasTutorial;            // HELP_GAME for this level
    std::function<void(int level)> openTutorial;       // the tutorial popup of a level
    std::function<void()> playMainIdle;                // the main character
    std::function<void()> playMainWarning;
    std::function<void()> playHelperIdle;              // the helper character, when one is out
    std::function<void()> targetFlyFirstMove;          // the flying target's first move
    std::function<bool()> boosterBarReady;             // the booster bar can be used now
    std::function<void()> restoreMoveCounterColour;    // the shot counter's normal text colour
    std::function<void(int)> addMoves;                 // UpdateOutOfMoveBonus
    std::function<void()> moveNextBubbleToGun;         // the preview bubble comes into the launcher
    std::function<void()> markRetryReward;             // the board's getRetryReward
    std::function<void(float delay)> flyMoveBonus;     // the +moves effect flies to the launcher
    std::function<void()> restartLevelMusic;
    std::function<void()> stopMusic;
    std::function<bool()> shotInFlight;                // the launcher's bubble is on its way

    void Awake() override;
    void Start() override;
    // A level left for another window pauses, so nothing is lost while the player is away
    // (off for the bot and replays, which play on).
    void OnApplicationFocus(bool hasFocus) override;
    bool pauseWhenUnfocused = true;
    // The pause popup, when the level is being played and nothing else is open (the pause
    // button, Escape, a focus loss).
    void PauseIfPlaying();
    void OnDestroy() override;

    // ---- the start of a level ----------------------------------------------------------
    // From the board's opening pan; runs once per level.
    void ShowStartGame();
    void StartGameAfterPopup(GunController* gunCtr);
    void ActiveMapBooster(GunController* gunCtr, float delayTime);
    engine::Routine HelpBooster();
    bool LevelStarted() const { return startShown_; }

    // A level that cannot be played, or cannot be started without a life, says so.
    void ShowLevelError(const std::string& reason);
    void ShowNoLives();

    // ---- during the level and at its end --------------------------------------------------
    void ShowLose();
    void RewardOutOfMove(int rewardCount);
    // From the shot queue when the shots left reach the warning count.
    void ShowWarningPopup();
    void HideRecommendFinger();

    // ---- popups --------------------------------------------------------------------------
    void DoShowPopup(ShowPopup popupType, bool doFadeIn);
    void DoShowPopup(int popupIndex);
    void DoHidePopup(ShowPopup popupType, bool doFadeOut);
    UIPopupBase* GetPopup(ShowPopup popupType) const;
    template <typename T>
    T* GetPopup(ShowPopup popupType) const {
        return dynamic_cast<T*>(GetPopup(popupType));
    }
    // Whether any popup shows, opens, closes or waits in the queue.
    bool AnyPopupActive() const;
    // From a popup that has finished closing: the next queued popup opens.
    void PopupClosed(UIPopupBase* popup);

    void FadeInPanelBG();
    void FadeOutPanelBG();
    void PlaySound(TypeAudio cue) const;

    // The play-duration statistic: updates the stored average and logs `eventName`.
    void LogDuration(const std::string& eventName);

private:
    engine::Routine ShowStartGameRoutine();
    engine::Routine ShowLoseNextFrame();
    engine::Routine WarningRoutine();
    engine::Routine RecommendBooster();
    engine::Routine RewardOutOfMoveRoutine(int rewardCount);
    engine::Routine ApplyMapBoosterAfter(float delay);
    void OpenNow(ShowPopup popupType, bool doFadeIn);
    bool IsQueued(ShowPopup popupType) const;
    UIPopupBase* ClosingPopup() const;
    std::vector<UIPopupBase*> AllPopups() const;
    static float Now();

    struct QueuedPopup {
        ShowPopup type;
        bool doFadeIn;
    };
    std::deque<QueuedPopup> queue_;
    bool startShown_ = false;
    bool rewardRunning_ = false;
    GunController* gun_ = nullptr;
};

}  // namespace hexpop
