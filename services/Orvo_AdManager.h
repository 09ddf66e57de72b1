#pragma once
#include <functional>
#include <string>

namespace hexpop {

// The one door through which screens ask for adverts. The screen sets its purpose
// flag on GameManager (showRetryVideo, showReFillVideo, showRewardBoosterInGame)
// and passes the action that grants its reward; the manager decides whether an
// advert is shown and calls the action only when the reward was earned.
//
// Until the ad pacing and the built-in provider are connected, no advert is shown:
// a rewarded request is granted at once and an interstitial request completes at
// once, so no flow that promised a reward loses it.
class Orvo_AdManager {
public:
    using Action = std::function<void()>;

    Orvo_AdManager() = delete;

    // Rewarded video for a placement ("OutOfMove", "AddMoreLive", "UseAdsBooster",
    // "OpenChest_SelectLevel"): onClosed grants the reward, onSkipped runs when the
    // video was closed without earning it.
    static void ShowVideo(const std::string& eventName, Action onClosed, Action onSkipped);
    // Interstitial at a natural break; onClosed runs once the flow may go on, also
    // when nothing was shown.
    static void ShowIntertitial(bool forceShow, Action onClosed, const std::string& eventName);
    static bool IsVideoLoaded();
    static bool IsInterstitialLoaded();
    // Opens the store page of the game.
    static void Rate();
};

}  // namespace hexpop
