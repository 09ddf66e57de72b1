/*
 * Builds the table that ties each remote key's name to its FireBaseController field, defaults,
 * limits and caching rules. The small helpers fill in one entry each, and Build lists them. The
 * table is first built during static initialisation, because the built-in values are copied from
 * the fields and must be taken before a fetch or a reset changes them. The cache and the document
 * parser walk this same table, so a key added to Build is parsed, checked and, if marked so,
 * cached without further code.
 */
#include "services/RemoteConfigKeys.h"

#include "services/FireBaseController.h"

namespace hexpop {
namespace {

using F = FireBaseController;

// Highest level threshold: one past the last level means "never".
constexpr int kLevelLimit = 3301;
constexpr int kSecondsLimit = 3600;
// Compared with std::string::size(), so these limits count bytes. A non-ASCII character in UTF-8
// uses up two or more of them.
constexpr size_t kShortText = 256;
constexpr size_t kLongText = 16 * 1024;

// The built-in value is whatever the field holds at start-up: the header's initialisers
// stay the one place it is written.
RemoteConfigKey Flag(std::string_view name, bool* field, bool registered) {
    // The entry is filled by position: name, field, built-in value, registered default. The limits
    // stay at zero, which does no harm because they are not consulted for a bool.
    return {name, field, *field, registered};
}

RemoteConfigKey NumberWithDefault(std::string_view name, int* field, int registered, int minimum, int maximum) {
    // The two literals are cached and readFromStore, in the order the struct declares them.
    // Reordering its members would silently change what these values mean. Both limits are
    // themselves accepted values: game_play_move_plus takes 0 and 100 but refuses 101.
    return {name, field, *field, registered, true, true, minimum, maximum};
}
RemoteConfigKey Number(std::string_view name, int* field, int minimum, int maximum) {
    // The field's starting value serves as both the built-in and the registered default, so the
    // two cannot drift apart.
    return NumberWithDefault(name, field, *field, minimum, maximum);
}
// Fetched each time and never taken from or written to the store.
RemoteConfigKey FetchedNumber(std::string_view name, int* field, int minimum, int maximum) {
    RemoteConfigKey key = Number(name, field, minimum, maximum);
    // The two flags work in different places: this one keeps WriteCurrentValues from saving the
    // key, and the next makes RegisteredDefaults skip the store and use the registered default.
    key.cached = false;
    key.readFromStore = false;
    return key;
}

RemoteConfigKey Text(std::string_view name, std::string* field, size_t maxLength) {
    // The members left out take the struct's own initialisers, so a text key is cached and read
    // from the store unless a caller changes that.
    RemoteConfigKey key{name, field, *field, *field};
    key.maxLength = maxLength;
    return key;
}
RemoteConfigKey Text(std::string_view name, std::string* field, std::string registered, size_t maxLength) {
    RemoteConfigKey key = Text(name, field, maxLength);
    // Only the registered default is replaced; builtIn keeps the field's starting value. For
    // network_video_ads the remote service is thus handed "admob" when nothing usable is cached,
    // whatever the field began with.
    key.registeredDefault = std::move(registered);
    return key;
}
RemoteConfigKey FetchedText(std::string_view name, std::string* field) {
    RemoteConfigKey key = Text(name, field, kLongText);
    key.cached = false;
    key.readFromStore = false;
    return key;
}

// Each name is used exactly as spelled to look up the fetched document and the progress store.
// Changing one, even its spelling, loses the value cached under it and stops the fetched value
// from being found.
std::vector<RemoteConfigKey> Build() {
    return {
        Flag("display_home_ads", &F::display_home_ads_value, true),
        Flag("display_banner_ads", &F::display_banner_ads_value, true),
        Flag("display_intertitial_ads", &F::display_intertitial_ads_value, true),
        Flag("display_video_ads", &F::display_video_ads_value, true),
        Text("network_video_ads", &F::network_video_ads_value, "admob", kShortText),
        Flag("display_home_ads_play", &F::display_home_ads_play_value, true),
        Flag("display_focus_ads", &F::display_focus_ads_value, true),
        NumberWithDefault("game_play_lose_number_to_bonus", &F::game_play_lose_number_to_bonus_value, 20, 0, 1000),
        NumberWithDefault("game_play_move_plus", &F::game_play_move_plus_value, 5, 0, 100),
        Number("game_play_level_display_banner_ads", &F::game_play_level_display_banner_ads_value, 0, kLevelLimit),
        Number("game_play_level_display_intertitial_ads", &F::game_play_level_display_intertitial_ads_value, 0,
               kLevelLimit),
        Number("game_play_level_display_video_ads", &F::game_play_level_display_video_ads_value, 0, kLevelLimit),
        Number("game_play_seconds_each_intertitial_ads", &F::game_play_seconds_each_intertitial_ads_value, 0,
               kSecondsLimit),
        Number("game_play_level_dispaly_home_ads", &F::game_play_level_dispaly_home_ads_value, 0, kLevelLimit),
        Flag("game_play_poup_rate", &F::game_play_poup_rate_value, true),
        NumberWithDefault("game_play_level_pass_to_rate", &F::game_play_level_pass_to_rate_value, 10, 0, kLevelLimit),
        Number("game_play_level_logevent_name", &F::game_play_level_logevent_name_value, 0, kLevelLimit),
        Text("notify_day_title", &F::notify_day_title_value, kShortText),
        Text("notify_day_content", &F::notify_day_content_value, kLongText),
        Text("notify_week_title", &F::notify_week_title_value, kShortText),
        Text("notify_week_content", &F::notify_week_content_value, kLongText),
        Flag("enable_update_version", &F::enable_update_version_value, false),
        Text("last_version_app", &F::last_version_app_value, kShortText),
        Text("update_version_title", &F::update_version_title_value, kShortText),
        Text("admob_intertitial_ad_id", &F::admob_intertitial_ad_id_value, kShortText),
        Text("admob_rewarded_ad_id", &F::admob_rewarded_ad_id_value, kShortText),
        Text("admob_adaptive_ad_id", &F::admob_adaptive_ad_id_value, kShortText),
        Flag("enable_recommend_booster", &F::enable_recommend_booster_value, true),
        Number("count_bubble_exclamation_1", &F::count_bubble_exclamation_1_value, 0, 1000),
        Number("count_bubble_exclamation_2", &F::count_bubble_exclamation_2_value, 0, 1000),
        Flag("enable_localization", &F::enable_localization_value, true),
        Number("time_auto_request_banner", &F::time_auto_request_banner_value, 1, kSecondsLimit),
        FetchedNumber("number_win_before_inters", &F::number_win_before_inters_value, 0, 100),
        FetchedNumber("number_win_after_inters", &F::number_win_after_inters_value, 0, 100),
        Flag("rewarded_ad_booster_click", &F::rewarded_ad_booster_click_value, true),
        Flag("rewarded_ad_booster_openchest", &F::rewarded_ad_booster_openchest_value, true),
        Text("notifications", &F::notifications_value, kLongText),
        FetchedText("list_big_ads", &F::list_big_ads_value),
        FetchedText("list_small_ads", &F::list_small_ads_value),
        FetchedText("list_view_ads", &F::list_view_ads_value),
        Number("home_ads_ratio", &F::home_ads_ratio_value, 0, 100),
        Number("mobile_network_ads_ratio", &F::mobile_network_ads_ratio_value, 0, 100),
        Text("latest_app_version", &F::latest_app_version_value, kShortText),
    };
}

// Taken during static initialisation, after the header's inline fields (defined above
// by the include) hold their built-in values and before any game code runs.
[[maybe_unused]] const bool kBuiltInsTaken = (RemoteConfigKeys::All(), true);

}  // namespace

const std::vector<RemoteConfigKey>& RemoteConfigKeys::All() {
    // Built once, on the first call, and const from then on. Pointers to its entries, such as
    // those Find returns, therefore stay valid while the program runs.
    static const std::vector<RemoteConfigKey> keys = Build();
    return keys;
}

// The match is exact and case-sensitive, and an unknown name gives nullptr, which the caller has
// to check.
const RemoteConfigKey* RemoteConfigKeys::Find(std::string_view name) {
    for (const RemoteConfigKey& key : All()) {
        if (key.name == name) return &key;
    }
    return nullptr;
}

void RemoteConfigKeys::ResetToBuiltIn() {
    // Restores the values captured at start-up, not the registered defaults, which may differ.
    // Only the fields change; what is cached in the store stays there.
    for (const RemoteConfigKey& key : All()) key.Set(key.builtIn);
}

}  // namespace hexpop
