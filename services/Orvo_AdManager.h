#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/GoogleAdsManager.h"

namespace hexpop {

// The one door through which screens ask for adverts, and the component (one for the
// whole run) that decides whether one is shown: the remote switches, the level
// thresholds on PlayerData::BestLevelFinish, the spacing between interstitials on
// unscaled time, and the rewards routed back to the screen that asked.
//
// A screen sets its purpose flag on GameManager (showRetryVideo, showReFillVideo,
// showRewardBoosterInGame) and passes the action that grants its reward; the action
// runs only when the video was watched to the end.
//
// With adverts turned off (--no-ads or the "ADS_DISABLED" setting), or before the
// manager exists, a rewarded request is granted at once and an interstitial request
// completes at once: no flow that promised a reward loses it.
class Orvo_AdManager : public engine::Component {
public:
    using Action = std::function<void()>;

    enum class TypeAd { NONE = 0, ADMOB = 1, FAN = 2 };
    static constexpr const char* ADMOB_NETWORK = "admob";
    static constexpr const char* FAN_NETWORK = "fan";
    // The profile setting that turns adverts off for this player.
    static constexpr const char* ADS_DISABLED_KEY = "ADS_DISABLED";
    static constexpr float kJustShownSeconds = 2.0f;

    static inline Orvo_AdManager* ads = nullptr;
    static inline bool loseFocusFromOpenAds = false;  // focus left because a video opened
    static inline bool openFocusAds = false;          // a focus advert is being offered
    static inline bool isClickedFocusAds = false;     // no more focus adverts this run
    static inline bool bannerShow = false;
    static inline bool showNoneRewardedVideo = false;
    // An advert was just shown: unforced interstitials and the foreground reload wait.
    static inline bool justShowInters = false;

    // Settings with their defaults: the store page is the details address followed by
    // the application's identifier.
    static inline std::string storeDetailsAddress = "https://play.google.com/store/apps/details?id=";
    static inline std::string applicationId = "com.hexpop.game";

    // In the level scene, whether a focus advert may show now (no win, lose or rate
    // popup open). Set by the level's popup controller; unset, none shows there.
    static inline std::function<bool()> levelAllowsFocusAds;
    // Places the interface area kept above the banner (anchored y in canvas units).
    static inline std::function<void(float anchoredY)> placeBottomArea;

    GoogleAdsManager googleAdsManager;
    float DelayToShowInterstitial = 0.1f;
    TypeAd bannerType = TypeAd::ADMOB;
    TypeAd intertitialType = TypeAd::ADMOB;
    float bottomAdsY = -512.0f;  // where the bottom area was last placed
    Action _onIntertitialClosed;
    Action _onRewardedClosed;
    Action _onRewardedSkipped;
    bool isRewardedAdsFinished = false;  // the last video earned its reward
    double timeStamp = 0.0;              // unscaled time of the last interstitial decision

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // ---- the door ---------------------------------------------------------------
    // Rewarded video for a placement ("OutOfMove", "AddMoreLive", "UseAdsBooster",
    // "OpenChest_SelectLevel"): onClosed grants the reward, onSkipped runs when the
    // video was closed without earning it. A video that cannot be shown grants at once.
    static void ShowVideo(const std::string& eventName, Action onClosed, Action onSkipped);
    // Interstitial at a natural break; onClosed runs once the flow may go on, also
    // when nothing was shown (refused by the pacing, off, or not loaded).
    static void ShowIntertitial(bool forceShow, Action onClosed, const std::string& eventName);
    static bool IsVideoLoaded();
    static bool IsInterstitialLoaded();
    // Opens the store page of the game.
    static void Rate();

    static void RequestAds();
    static void RequestBanner();
    static void ShowBanner();
    static void UpdateBottomAdsView();
    static void HideBottomAdsView();
    static void RequestIntertitial();
    static void RequestVideo();
    static bool IsInternetConnection();
    static bool IsBannerLoaded();
    static std::string GetRateLink();

    // ---- turning adverts off ----------------------------------------------------
    static bool AdsOff();
    static void SetAdsOffForRun(bool off);  // the command line; not stored
    static bool AdsDisabledInSettings();
    static void SetAdsDisabledInSettings(bool disabled);

    // The unscaled clock the spacing is measured on; empty restores the frame clock.
    static void SetClock(std::function<double()> clock);
    static double Now();

    // Process-start values, for tests.
    static void Reset();

private:
    static void Guarded(const char* what, const std::function<void()>& call);
    static void Complete(const Action& action);

    // Interstitial.
    void OfferInterstitial(bool forceShow, Action onClosed, const std::string& eventName);
    bool InterstitialAllowed(bool forceShow, const std::string& eventName);
    void LoadInterstitial();
    void OnInterstitialClosed();
    // Rewarded video.
    void OfferVideo(const std::string& eventName, Action onClosed, Action onSkipped);
    void LoadVideo();
    void OnVideoClosed();
    engine::Routine GrantAtEndOfFrame();
    void GrantByPurpose();
    // Banner.
    void LoadBanner();
    bool BannerAllowed() const;
    void PresentBanner();
    void PlaceBottom();
    void OnBannerFailed(const std::string& error);
    void OnBannerClicked();
    // Shared.
    GoogleAds* Units();
    void ConnectUnits(GoogleAds& units);
    void ReportPaid(const AdValue& value);
    void MarkAdvertOpened();
    engine::Routine ClearJustShownLater(int openedCount);
    engine::Routine RequestInterstitialLater();
    void RestartJustShownClear();

    int advertsOpened_ = 0;
    bool advertOnScreen_ = false;
    bool focusLostDuringAdvert_ = false;
    bool unitsConnected_ = false;
};

}  // namespace hexpop
