/*
 * Covers the remote config without any network: parsing a document, the table of keys, and the
 * cache that carries values to the next run. Parse checks each value against its key's type and
 * range and sorts it into accepted values or refused ones. RemoteConfigKeys ties a key to a
 * controller field, a built-in value and a registered default. RemoteConfigCache reads stored
 * values over those defaults and writes the fields back to Prefs. The fields are static, so a test
 * that reads them starts from a reset or a new world.
 */
#include <gtest/gtest.h>

#include "services/FireBaseController.h"
#include "services/RemoteConfigCache.h"
#include "services/RemoteConfigDocument.h"
#include "services/RemoteConfigKeys.h"
#include "tests/services/ServicesTestSupport.h"

using namespace hexpop;

namespace {

TEST(RemoteConfigDocument, DocumentsThatAreNoKeyValueObjectAreRefusedWhole) {
    // A hundred nested arrays form valid JSON, but the document is still refused because its top
    // level is no object.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    for (const std::string text : {"", "not json", "{\"display_banner_ads\": tru", "[1, 2]", "\"text\"", "17",
                                   "null", deep.c_str()}) {
        // A refused document yields no values at all, even when it breaks off after a readable
        // key, as the cut-off "tru" does.
        RemoteConfigDocument document = RemoteConfigDocument::Parse(text);
        EXPECT_FALSE(document.usable) << text;
        EXPECT_FALSE(document.error.empty()) << text;
        EXPECT_TRUE(document.values.empty()) << text;
    }
}

// A bool or an int may also arrive as text, so "true" and "45" are accepted. Near misses are not
// rounded or guessed: 1 is no bool, 16.5 and "16s" are no ints, and 1e9 is refused like the same
// number written out. A text key takes nothing but text, so 1.12 without quotes is refused; as a
// number, a version such as 1.10 would lose its last digit.
TEST(RemoteConfigDocument, EachValueIsCheckedAgainstItsKeysTypeAndRange) {
    const std::string tooLongId = "\"" + std::string(300, 'x') + "\"";
    struct Case {
        const char* key;
        const char* json;  // the value as it stands in the document
        // Empty means that the value must be refused. Otherwise it holds the value in the key's
        // own type, which for text such as "45" is the int 45.
        std::optional<RemoteValue> accepted;
    } cases[] = {
        {"display_banner_ads", "false", false},
        {"display_banner_ads", "\"true\"", true},
        {"display_banner_ads", "1", std::nullopt},
        {"display_banner_ads", "\"yes\"", std::nullopt},
        {"game_play_seconds_each_intertitial_ads", "30", 30},
        {"game_play_seconds_each_intertitial_ads", "\"45\"", 45},
        {"game_play_seconds_each_intertitial_ads", "-5", std::nullopt},
        {"game_play_seconds_each_intertitial_ads", "16.5", std::nullopt},
        {"game_play_seconds_each_intertitial_ads", "\"16s\"", std::nullopt},
        {"game_play_level_display_intertitial_ads", "1000000000", std::nullopt},
        {"game_play_level_display_intertitial_ads", "1e9", std::nullopt},
        {"game_play_level_display_intertitial_ads", "3301", 3301},
        {"game_play_level_display_intertitial_ads", "99999999999999999999", std::nullopt},
        {"home_ads_ratio", "101", std::nullopt},
        {"time_auto_request_banner", "0", std::nullopt},
        {"latest_app_version", "\"1.12\"", std::string("1.12")},
        {"latest_app_version", "1.12", std::nullopt},
        {"latest_app_version", "{\"a\": 1}", std::nullopt},
        {"admob_rewarded_ad_id", tooLongId.c_str(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.json);
        // Each document carries a second, valid key, so every case also shows what happens to the
        // rest of the document.
        const std::string text = std::string("{\"") + c.key + "\": " + c.json + ", \"game_play_move_plus\": 7}";
        RemoteConfigDocument document = RemoteConfigDocument::Parse(text);
        ASSERT_TRUE(document.usable) << document.error;
        // A refused value never takes its neighbours with it.
        EXPECT_EQ(document.values.at("game_play_move_plus"), RemoteValue(7));
        auto found = document.values.find(c.key);
        if (c.accepted) {
            ASSERT_NE(found, document.values.end());
            EXPECT_EQ(found->second, *c.accepted);
            EXPECT_TRUE(document.refused.empty());
        } else {
            EXPECT_EQ(found, document.values.end());
            // The refusal is recorded once, for this key alone, and its text begins with the key's
            // name so that a log line tells which value to correct.
            ASSERT_EQ(document.refused.size(), 1u);
            EXPECT_EQ(document.refused[0].rfind(c.key, 0), 0u) << document.refused[0];
        }
    }
}

// Five keys go in and three come out. The correctly spelled game_play_level_display_home_ads is
// not in the table, so its 9 is dropped and the 3 under the misspelled key counts. Correcting a
// spelling in the table would cut the game off from the documents that use it. Unknown keys are
// not listed as refused, so a newer document causes no complaints.
TEST(RemoteConfigDocument, UnknownKeysAreIgnoredAndMisspelledKeysAreTheRealOnes) {
    RemoteConfigDocument document = RemoteConfigDocument::Parse(
        R"({"some_future_key": 5, "game_play_level_dispaly_home_ads": 3, "game_play_poup_rate": true,
            "display_intertitial_ads": false, "game_play_level_display_home_ads": 9})");
    ASSERT_TRUE(document.usable);
    EXPECT_TRUE(document.refused.empty());
    EXPECT_EQ(document.values.size(), 3u);
    EXPECT_EQ(document.values.at("game_play_level_dispaly_home_ads"), RemoteValue(3));
    EXPECT_EQ(document.values.at("game_play_poup_rate"), RemoteValue(true));
    EXPECT_EQ(document.values.at("display_intertitial_ads"), RemoteValue(false));
}

TEST(RemoteConfigKeys, EveryKeyHasItsTypeAndItsBuiltInValueInItsField) {
    // The fields are static and may hold values from an earlier test; the comparison with the
    // built-in values needs them reset.
    FireBaseController::ResetState();
    // Pins the size of the table; adding or removing a key means changing this number too.
    EXPECT_EQ(RemoteConfigKeys::All().size(), 43u);
    for (const RemoteConfigKey& key : RemoteConfigKeys::All()) {
        EXPECT_EQ(key.Current(), key.builtIn) << key.name;
        // Compares the type held, not the value. The two may differ on purpose:
        // game_play_poup_rate is built in as false but registered as true.
        EXPECT_EQ(key.registeredDefault.index(), key.builtIn.index()) << key.name;
        if (key.IsInt()) {
            EXPECT_GE(std::get<int>(key.builtIn), key.minimum) << key.name;
            EXPECT_LE(std::get<int>(key.builtIn), key.maximum) << key.name;
        }
    }
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 16);
    EXPECT_FALSE(FireBaseController::game_play_poup_rate_value);
    // The built-in value holds until a fetch settles, the registered default afterwards if neither
    // the document nor the cache has the key. Mixing the two up would change what the game does
    // before its first fetch.
    EXPECT_EQ(std::get<bool>(RemoteConfigKeys::Find("game_play_poup_rate")->registeredDefault), true);
    EXPECT_EQ(std::get<int>(RemoteConfigKeys::Find("game_play_level_pass_to_rate")->registeredDefault), 10);
    EXPECT_EQ(std::get<std::string>(RemoteConfigKeys::Find("network_video_ads")->registeredDefault), "admob");
}

struct RemoteConfigCacheTest : ::testing::Test {
    servicestest::ServicesWorld world;
};

TEST_F(RemoteConfigCacheTest, StoredValuesFeedTheDefaultsUnlessTheyDoNotReadBack) {
    engine::Prefs::SetString("display_banner_ads", "false");
    engine::Prefs::SetString("game_play_poup_rate", "TRUE");             // not the stored form: absent
    engine::Prefs::SetInt("game_play_seconds_each_intertitial_ads", 40);
    engine::Prefs::SetString("game_play_move_plus", "7");                // a text where an int belongs
    engine::Prefs::SetInt("game_play_level_display_banner_ads", -3);     // outside the key's range
    engine::Prefs::SetString("latest_app_version", "2.0");
    engine::Prefs::SetString("list_big_ads", "stored");                  // never read from the store
    engine::Prefs::SetInt("network_video_ads", 5);

    // Every key gets a value, whatever is in the store. An entry of the wrong type or out of range
    // counts as absent and gives way to the registered default: the text "7" leaves
    // game_play_move_plus at 5, and -3 leaves game_play_level_display_banner_ads at 2.
    RemoteValues defaults = RemoteConfigCache::RegisteredDefaults();
    EXPECT_EQ(defaults.size(), RemoteConfigKeys::All().size());
    EXPECT_EQ(defaults.at("display_banner_ads"), RemoteValue(false));
    EXPECT_EQ(defaults.at("game_play_poup_rate"), RemoteValue(true));
    EXPECT_EQ(defaults.at("game_play_seconds_each_intertitial_ads"), RemoteValue(40));
    EXPECT_EQ(defaults.at("game_play_move_plus"), RemoteValue(5));
    EXPECT_EQ(defaults.at("game_play_level_display_banner_ads"), RemoteValue(2));
    EXPECT_EQ(defaults.at("latest_app_version"), RemoteValue(std::string("2.0")));
    EXPECT_EQ(defaults.at("list_big_ads"), RemoteValue(std::string()));
    EXPECT_EQ(defaults.at("network_video_ads"), RemoteValue(std::string("admob")));
}

TEST_F(RemoteConfigCacheTest, ValuesAreWrittenInTheirStoredFormsAndUncachedKeysAreNot) {
    FireBaseController::display_focus_ads_value = false;
    FireBaseController::game_play_move_plus_value = 9;
    FireBaseController::notify_day_title_value = "Come back";
    FireBaseController::number_win_before_inters_value = 3;
    FireBaseController::list_view_ads_value = "a,b";
    // Takes the values from the controller's fields, so they have to be set before this call.
    // Bools are stored as the texts "true" and "false", ints as ints and texts unchanged.
    RemoteConfigCache::WriteCurrentValues();

    world.Relaunch();  // read back from the file
    EXPECT_EQ(engine::Prefs::GetString("display_focus_ads"), "false");
    // This field was not touched by the test: the whole set of cached keys is written, not just
    // changed ones.
    EXPECT_EQ(engine::Prefs::GetString("display_banner_ads"), "true");
    // The fallback of -1 would show if the key were absent or stored in another form.
    EXPECT_EQ(engine::Prefs::GetInt("game_play_move_plus", -1), 9);
    EXPECT_EQ(engine::Prefs::GetString("notify_day_title"), "Come back");
    // Two of these fields were given values above, so their absence shows that the keys are left
    // out by rule and not because they were empty.
    for (const char* key : {"number_win_before_inters", "number_win_after_inters", "list_big_ads", "list_small_ads",
                            "list_view_ads"}) {
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
    }
}

}  // namespace
