/*
 * Checks the stored player data against the raw preference keys beneath it. Tests write through
 * one side and read through the other, which pins down key names, defaults, limits and text
 * formats. The later tests run DataConverter, which turns old star records into remaining-bubble
 * records and marks itself done in the same store. Key names and number formats have to stay
 * stable, because values already saved are found by them.
 */
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "foundation/DataConverter.h"
#include "foundation/PlayerData.h"
#include "tests/foundation/FoundationTestSupport.h"

using engine::Prefs;
using namespace hexpop;

namespace {

// Each test needs a store without keys, since the first one checks exactly which keys appear.
struct PlayerDataTest : ::testing::Test {
    foundationtest::FreshGame fresh;
};

TEST_F(PlayerDataTest, AFreshInstallReadsTheDefaultsAndWritesSomeOfThem) {
    // These getters are not all plain reads: some write their default when the key is missing. The
    // calls must therefore come before the key checks below.
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
    EXPECT_EQ(PlayerData::BestLevelFinish(), 0);
    EXPECT_EQ(PlayerData::GetLives(), 5);
    EXPECT_EQ(PlayerData::CurrentCoin(), 0);
    EXPECT_EQ(PlayerData::GetSound(), 1);
    EXPECT_EQ(PlayerData::GetMusic(), 1);
    EXPECT_EQ(PlayerData::CurrentBoosterProgress(), 0);
    EXPECT_EQ(PlayerData::GetNumberRemainBubbles(3), 0);
    EXPECT_FALSE(PlayerData::GetUnLimitLive());
    EXPECT_EQ(PlayerData::GetTimeUnLimitLive(), 0);
    EXPECT_TRUE(PlayerData::IsFirstTimeOpenApp());
    EXPECT_TRUE(PlayerData::IsConvertedOldData());
    EXPECT_EQ(PlayerData::GetTimePlayForDuration(), 0);
    EXPECT_EQ(PlayerData::GetDuration_Avg(), 0);

    struct Written {
        const char* key;
        int value;
    } written[] = {{"level", 1},         {"BestLevelFinish", 0}, {"current_coin", 0},    {"setting_sound", 1},
                   {"setting_music", 1}, {"timeplayduration", 0}, {"durationavg", 0}};
    for (const auto& w : written) {
        EXPECT_TRUE(Prefs::HasKey(w.key)) << w.key;
        // The fallback of -99 is none of the expected values, so a key that wasn't written can't
        // pass as a default.
        EXPECT_EQ(Prefs::GetInt(w.key, -99), w.value) << w.key;
    }
    // These getters return a default without saving it. GetLives reads 5, for example, while
    // current_live stays absent.
    for (const char* key : {"current_live", "current_booster_progress", "RemainBubbles_3", "unlimit_live",
                            "time_unlimit_live", "is_firt_open_app", "converted_old_data"}) {
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    }
}

TEST_F(PlayerDataTest, ValuesWrittenByAnEarlierVersionAreReadUnderTheirKeys) {
    Prefs::SetInt("level", 42);
    Prefs::SetInt("RemainBubbles_12", 4);
    Prefs::SetInt("current_live", 2);
    Prefs::SetInt("setting_music", 0);
    // The value is too large for a 32-bit int, so it is kept as decimal text instead of an integer
    // preference.
    Prefs::SetString("time_unlimit_live", "36000000000");
    Prefs::SetInt("unlimit_live", 1);
    EXPECT_EQ(PlayerData::CurrentLevel(), 42);
    EXPECT_EQ(PlayerData::GetNumberRemainBubbles(12), 4);
    EXPECT_EQ(PlayerData::GetLives(), 2);
    EXPECT_EQ(PlayerData::GetMusic(), 0);
    EXPECT_EQ(PlayerData::GetTimeUnLimitLive(), 36000000000LL);
    EXPECT_TRUE(PlayerData::GetUnLimitLive());
}

TEST_F(PlayerDataTest, SettersKeepTheirRanges) {
    // Lives are held to 0..5 on writing, so 7 becomes 5 and -1 becomes 0. Booster progress stops
    // at 3.
    PlayerData::SetLives(7);
    EXPECT_EQ(Prefs::GetInt("current_live"), 5);
    PlayerData::SetLives(-1);
    EXPECT_EQ(Prefs::GetInt("current_live"), 0);
    PlayerData::SetCurrentBoosterProgress(4);
    EXPECT_EQ(Prefs::GetInt("current_booster_progress"), 3);
    PlayerData::SetCurrentCoin(-10);  // callers check the balance; the store keeps what it is given
    EXPECT_EQ(PlayerData::CurrentCoin(), -10);
    // A damaged store cannot hand out more lives than the cap.
    Prefs::SetInt("current_live", 40);
    EXPECT_EQ(PlayerData::GetLives(), 5);
}

TEST_F(PlayerDataTest, RatingCounterCountsWinsAndRestarts) {
    // The argument is a command, not the new count: 1 adds one to the counter, while 0 and 2 both
    // set it back to zero.
    for (int i = 0; i < 3; ++i) PlayerData::SetCountLevelRate(1);
    EXPECT_EQ(PlayerData::GetCountLevelRate(), 3);
    PlayerData::SetCountLevelRate(0);
    EXPECT_EQ(PlayerData::GetCountLevelRate(), 0);
    PlayerData::SetCountLevelRate(1);
    PlayerData::SetCountLevelRate(2);
    EXPECT_EQ(PlayerData::GetCountLevelRate(), 0);
    EXPECT_EQ(PlayerData::GetValueRate(), 0);
    PlayerData::SetValueRate();
    EXPECT_EQ(Prefs::GetInt("RateGame"), 1);
}

TEST_F(PlayerDataTest, TickValuesAreDecimalTextAndBadTextFallsBack) {
    PlayerData::SetTimeUnLimitLive(638000000000000000LL);
    EXPECT_EQ(Prefs::GetString("time_unlimit_live"), "638000000000000000");
    EXPECT_EQ(PlayerData::GetTimeUnLimitLive(), 638000000000000000LL);
    foundationtest::LogCapture log;
    // The whole text must be a number that fits 64 bits. "12ab" is not read as 12, a leading space
    // is refused, and the long row of nines overflows. Each falls back to 0.
    for (const char* bad : {"", "12ab", "abc", "99999999999999999999999", " 5"}) {
        Prefs::SetString("time_unlimit_live", bad);
        EXPECT_EQ(PlayerData::GetTimeUnLimitLive(), 0) << bad;
    }
    EXPECT_TRUE(log.Contains("time_unlimit_live"));
}

TEST_F(PlayerDataTest, StarsFollowTheRemainingBubbles) {
    // The steps lie at 1, 3 and 6 remaining bubbles, and the cases sit on both sides of each. The
    // crown comes together with the third star.
    struct Case {
        int remain, stars;
        bool crown;
    } cases[] = {{0, 0, false}, {1, 1, false}, {2, 1, false}, {3, 2, false},
                 {5, 2, false}, {6, 3, true},  {20, 3, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlayerData::StarsForRemainBubbles(c.remain), c.stars) << c.remain;
        EXPECT_EQ(PlayerData::HasCrown(c.remain), c.crown) << c.remain;
    }
}

TEST_F(PlayerDataTest, ConversionTurnsOldStarsIntoRemainingBubblesOnce) {
    // The best level sets how far the conversion walks, here levels 1 to 3.
    Prefs::SetInt("BestLevelFinish", 3);
    Prefs::SetInt("NumberStar_1", 3);
    Prefs::SetInt("NumberStar_2", 1);
    Prefs::SetInt("RemainBubbles_3", 9);  // a record of the current format: kept
    Prefs::SetInt("NumberStar_4", 2);     // past the best level: left alone

    DataConverter::ConvertOldData();

    // A star count becomes the smallest number of remaining bubbles that earns it: 3 stars give 6
    // and 1 star gives 1. The stars shown for a converted level therefore stay the same.
    EXPECT_EQ(PlayerData::GetNumberRemainBubbles(1), 6);
    EXPECT_EQ(PlayerData::GetNumberRemainBubbles(2), 1);
    EXPECT_EQ(PlayerData::GetNumberRemainBubbles(3), 9);
    for (const char* key : {"NumberStar_1", "NumberStar_2", "NumberStar_3"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    EXPECT_TRUE(Prefs::HasKey("NumberStar_4"));
    EXPECT_EQ(Prefs::GetInt("converted_old_data"), 1);
    for (int level = 1; level <= 3; ++level) {
        EXPECT_EQ(PlayerData::StarsForRemainBubbles(PlayerData::GetNumberRemainBubbles(level)),
                  level == 1 ? 3 : level == 2 ? 1 : 3);
    }

    // An old star record is put back beside a changed new one. If the done mark were ignored, the
    // conversion would delete the old key again.
    PlayerData::SetNumberRemainBubbles(1, 2);
    Prefs::SetInt("NumberStar_1", 3);
    DataConverter::ConvertOldData();  // a second start changes nothing
    EXPECT_EQ(PlayerData::GetNumberRemainBubbles(1), 2);
    EXPECT_TRUE(Prefs::HasKey("NumberStar_1"));
}

TEST_F(PlayerDataTest, ConversionOnAFreshInstallOnlyMarksItselfDone) {
    DataConverter::ConvertOldData();
    EXPECT_EQ(Prefs::GetInt("converted_old_data", -1), 1);
    // The best level appears as 0 because reading it writes the default. The current level is not
    // read here, so its key stays absent.
    EXPECT_EQ(Prefs::GetInt("BestLevelFinish", -1), 0);
    EXPECT_FALSE(Prefs::HasKey("RemainBubbles_1"));
    EXPECT_FALSE(Prefs::HasKey("level"));
}

TEST_F(PlayerDataTest, ConversionOfADamagedBestLevelStopsAtTheLastLevel) {
    // A best level this large would mean a walk over two billion keys. The conversion stops at
    // level 3300, whose 2 stars become 3 bubbles.
    Prefs::SetInt("BestLevelFinish", 2147483647);
    Prefs::SetInt("NumberStar_3300", 2);
    DataConverter::ConvertOldData();
    EXPECT_EQ(PlayerData::GetNumberRemainBubbles(3300), 3);
    EXPECT_FALSE(Prefs::HasKey("RemainBubbles_3301"));
}

TEST_F(PlayerDataTest, TransientValuesAreNotStored) {
    PlayerData::currentMapBoosters = {MapBoosterType::BonusMove, MapBoosterType::BonusSwap};
    PlayerData::retryOnLose = true;
    // Both values are static members, so a reset of static state is enough to clear them.
    ResetAllStaticState();
    EXPECT_TRUE(PlayerData::currentMapBoosters.empty());
    EXPECT_FALSE(PlayerData::retryOnLose);
}

}  // namespace
