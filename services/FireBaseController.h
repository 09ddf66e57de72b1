#pragma once
#include <string>

namespace hexpop {

// The game's remote tuning values, read by the rest of the game through these
// fields (named after the remote key with "_value"). Each holds its built-in value
// until the first fetch of the run completes.
class FireBaseController {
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
};

}  // namespace hexpop
