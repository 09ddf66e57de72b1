#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "services/RemoteConfigDocument.h"
#include "services/RemoteConfigFetcher.h"

namespace hexpop {

// The game's remote tuning values and its analytics bookkeeping. The values are read
// by the rest of the game through the static fields below (named after the remote key
// with "_value"); each holds its built-in value until the first fetch of the run
// completes, and from then on the fetched value or, where the fetch did not deliver
// one, the key's default (the value cached by the last fetch, else the registered
// default; see RemoteConfigKeys.cpp).
//
// One object for the whole run, made with the first scene. It fetches at start and on
// every return to the foreground; the fetch runs on a worker and its result is applied
// on the main thread. It also sends the daily retention events and, at quit, the play
// counters of the run.
class FireBaseController : public engine::Component {
public:
    static inline bool display_home_ads_value = false;
    static inline bool display_banner_ads_value = true;
    static inline bool display_intertitial_ads_value = true;
    static inline bool display_video_ads_value = true;
    static inline std::string network_video_ads_value;
    static inline bool display_home_ads_play_value = true;
    static inline bool display_focus_ads_value = true;
    static inline int game_play_lose_number_to_bonus_value = 0;
    static inline int game_play_move_plus_value = 0;
    static inline int game_play_level_display_banner_ads_value = 2;
    static inline int game_play_level_display_intertitial_ads_value = 4;
    static inline int game_play_level_display_video_ads_value = 1;
    static inline int game_play_seconds_each_intertitial_ads_value = 16;
    static inline int game_play_level_dispaly_home_ads_value = 11;
    static inline bool game_play_poup_rate_value = false;
    static inline int game_play_level_pass_to_rate_value = 0;
    static inline int game_play_level_logevent_name_value = 256;
    static inline std::string notify_day_title_value = "Hexpop";
    static inline std::string notify_day_content_value = "We miss you! Tap here to continue your Adventure";
    static inline std::string notify_week_title_value = "Hexpop";
    static inline std::string notify_week_content_value = "Holiday comes! Tap here to relax";
    static inline bool enable_update_version_value = false;
    static inline std::string last_version_app_value = "1.0";
    static inline std::string update_version_title_value = "Notify_3";
    static inline std::string admob_intertitial_ad_id_value = "hexpop-interstitial";
    static inline std::string admob_rewarded_ad_id_value = "hexpop-rewarded";
    static inline std::string admob_adaptive_ad_id_value = "hexpop-banner";
    static inline bool enable_recommend_booster_value = true;
    static inline int count_bubble_exclamation_1_value = 14;
    static inline int count_bubble_exclamation_2_value = 20;
    static inline bool enable_localization_value = true;
    static inline int time_auto_request_banner_value = 61;
    static inline int number_win_before_inters_value = 2;
    static inline int number_win_after_inters_value = 0;
    static inline bool rewarded_ad_booster_click_value = false;
    static inline bool rewarded_ad_booster_openchest_value = true;
    static inline std::string notifications_value;
    static inline std::string list_big_ads_value;
    static inline std::string list_small_ads_value;
    static inline std::string list_view_ads_value;
    static inline int home_ads_ratio_value = 20;
    static inline int mobile_network_ads_ratio_value = 80;
    static inline std::string latest_app_version_value = "1.10";

    // Levels started, won and lost in this run.
    static inline int countPlay = 0;
    static inline int countPlayWin = 0;
    static inline int countPlayLose = 0;
    // The map is asked to show the update popup.
    static inline bool showUpdatePopup = false;
    // The first focus change of the run has been seen.
    static inline bool isStarted = false;

    static constexpr int64_t TICK_IN_DAY = 864'000'000'000;
    static constexpr const char* FIRST_TIME_STAMP_KEY = "FIRST_TIME_STAMP_KEY";
    static constexpr const char* LAST_TIME_STAMP_KEY = "LAST_TIME_STAMP_KEY";
    static constexpr const char* LAST_LEVEL_PLAY_KEY = "LAST_LEVEL_PLAY_KEY";
    static constexpr const char* LIST_VERSION_CHECKED_KEY = "list_version_checked";
    // Waited after a fetch settles before the ad manager is asked for a rewarded video.
    static constexpr float kVideoRequestDelaySeconds = 3.0f;

    // How the ad manager hooks into this component; every hook may be left empty.
    struct AdHooks {
        std::function<bool()> justShownAdvert;  // an advert was just shown: skip the foreground fetch and reload
        std::function<void()> afterFetch;       // 3 s after every fetch settles (request a rewarded video)
        std::function<void()> reloadAdverts;    // on return to the foreground, no advert just shown
    };
    static inline AdHooks adHooks;

    static inline FireBaseController* Instance = nullptr;

    // Where the values are fetched from (--config); set before the first scene.
    static void SetSource(RemoteConfigSource source, HttpLimits limits = {});
    static const RemoteConfigSource& Source();

    // Key -> default handed to the remote service, made at start.
    RemoteValues defaultConfig;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    static void LogEvent(std::string_view eventName);
    static void LogEvent(std::string_view eventName, std::string_view paramName, std::string_view paramValue);
    static void LogEvent(std::string_view eventName, std::string_view paramName, int paramValue);
    static void LogEvent(std::string_view eventName, std::string_view paramName, float paramValue);

    void FetchData();
    // Offers the update popup once for each newer version the remote service announces.
    static void CheckCurrentVersion();
    static void DailyRetentionCheck();

    // True while a fetch has not settled yet.
    bool Fetching() const;
    // Fetches settled in this run (successful or not).
    int FetchesSettled() const { return fetchesSettled_; }

    // Built-in values, empty counters, no source and no hooks (tests).
    static void ResetState();

private:
    void OnFetched(RemoteFetchResult result);
    void SettleFetch(const RemoteConfigDocument* document);
    engine::Routine AfterFetch();

    std::unique_ptr<RemoteConfigFetcher> fetcher_;
    int fetchesSettled_ = 0;
    int64_t throttledUntil_ = 0;
    bool noSourceLogged_ = false;
};

}  // namespace hexpop
