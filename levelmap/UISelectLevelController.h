#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "presentation/TypeAudio.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Object;
class RectTransform;
class SkeletonAnimation;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class UILiveController;
class UIPopupBase;
class UIPopupSettingsMap;

// The map screen's interface layer: the select-level popup (the level, its mode's helper,
// the booster chest and its three-step progress), the more-lives popup, the settings and
// update popups, the dimming panel behind them and the place of the bottom banner.
// Only one popup shows at a time; the map takes no drags or taps while one does.
class UISelectLevelController : public engine::Component {
public:
    enum class ShowPopup : int { None = -1, SelectLevel = 0, MoreLives = 1, Settings = 2, Update = 3 };

    // What opening the chest grants at a stored progress: the progress shown, the badge, the moves.
    struct ChestStep {
        int shownProgress;
        int bonusMoves;
    };
    static ChestStep ChestStepFor(int storedProgress);
    // Width of the progress bar at a shown progress; 0 leaves it unchanged.
    static float ProgressBarWidth(int shownProgress);

    static inline UISelectLevelController* Instance = nullptr;

    engine::Canvas* canvasScaler = nullptr;
    engine::Object* panelPopup = nullptr;
    engine::Image* panelPopupImg = nullptr;
    float timeShowPopup = 0.5f;
    float timeHidePopup = 0.4f;
    bool isHiding = false;
    ShowPopup showPopup = ShowPopup::None;
    engine::RectTransform* popupSelectLevel = nullptr;
    engine::Text* levelNumberTxt = nullptr;
    engine::Object* giftObj = nullptr;  // the "+N" badge
    engine::Text* giftTxt = nullptr;
    std::array<engine::SkeletonAnimation*, 3> boosterChars{};  // index = mode - 1
    std::array<float, 3> boosterCharsXPos{};                   // their x beside a shown chest
    float boosterCharNoChestX = 15;
    engine::SkeletonAnimation* chestAnim = nullptr;
    engine::Object* coverObj = nullptr;
    engine::Object* chestObj = nullptr;
    engine::Button* chestButton = nullptr;
    engine::Object* giftBar = nullptr;
    std::array<engine::Image*, 3> boosterAcivtes{};  // the three progress marks
    engine::RectTransform* boosterFill = nullptr;
    engine::Text* bonusCountTxt = nullptr;
    std::string bonusCountFormat = "{}";  // "{}" becomes the chest's "+N"
    float popupShownY = 150;              // anchored y of the open select-level popup
    std::array<std::string, 2> chestAnimNames{"Idle_before", "Open"};
    bool isChestOpenning = false;
    engine::SkeletonAnimation* currentBoosterChar = nullptr;
    UILiveController* uiLiveCtr = nullptr;
    UIPopupBase* popupMoreLives = nullptr;
    engine::Button* moreliveBtn = nullptr;
    engine::Object* liveBonusEffect = nullptr;  // template of the hearts that fly to the counter
    engine::Transform* livesTarget = nullptr;   // where they fly
    engine::Transform* effectParent = nullptr;  // where the effect is made
    engine::Button* buyLiveBtn = nullptr;
    engine::Button* watchVideoBtn = nullptr;
    engine::Object* tutFinger = nullptr;
    engine::Object* adsIcon = nullptr;
    std::array<engine::Vector2, 2> fingerPos{};  // 0 on the chest, 1 on the play button
    engine::TweenPtr delayShowFinger;
    bool onAnimSelectButton = false;
    bool fromPopupPlay = false;
    bool rewardProcessing = false;
    UIPopupSettingsMap* popupSettings = nullptr;
    engine::RectTransform* bottomAds = nullptr;
    UIPopupBase* popupUpdate = nullptr;
    float panelAlpha = 0.6f;
    float bannerHeightPixels = 0;  // of a loaded banner; 0 while none shows

    // ---- what the rest of the map provides -----------------------------------------------
    std::function<bool()> avatarMoving;       // the map's avatar walks to a new level
    std::function<int(int level)> gameModeOf;  // mode 1..3 of a level (the map's mode data)
    std::function<void(TypeAudio)> playSound;
    std::function<void(TypeAudio)> stopSound;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowPopupSelectLevel(int numberLevel, bool doFadeIn);
    void HidePopupSelectLevel(bool doFadeOut);
    void PlayButtonClick();
    void OpenChest();
    void OpenBoostChest();
    void SetBoosterProgress(int count);
    void AddLive(bool doFadeIn);
    void ExitPopupMoreLive(bool doFadeOut);
    void WatchVideo();
    void BuyLives();
    void Reward();
    void ButtonSetting();
    void HideSetting();
    void OpenPolicyWeb();
    void OpenRatingStore();
    void QuitGame();
    void OpenUpdatePopup();
    void CloseUpdatePopup();
    void OnUpdateClick();
    bool IsHaveAnyPopupOrAnimShow() const;
    void FadeInPanelBG();
    void FadeOutPanelBG();
    void UpdateBottomAdsView();

    // The level the select-level popup shows, and its mode.
    int shownLevel() const { return shownLevel_; }
    int shownMode() const { return shownMode_; }
    bool FingerShowing() const;
    bool GiftShowing() const;

private:
    int ModeOf(int level) const;
    void Play(TypeAudio cue) const;
    void ShowFinger(int at);
    void HideFinger();
    void CancelFinger();
    void ShowHelper(int level, int mode, bool chestShown);
    void RefreshLivesButtons();
    void StartLevel();
    void HideSelectLevel(bool doFadeOut, std::function<void()> then);
    void ClosePopup(UIPopupBase* popup, std::function<void()> then);
    engine::TweenPtr SlidePopup(float toY, float duration);

    int shownLevel_ = 0;
    int shownMode_ = 1;
    bool chestShown_ = false;
    bool leaving_ = false;
};

}  // namespace hexpop
