/*
 * Checks the texts and button state that the lives display derives from the player data and the
 * timer values. Each test sets lives and the LiveManager times directly, calls Start once and then
 * SetLiveDisplay for every refresh. No clock or frames are involved, so the shown text depends
 * just on those values and on what was shown before.
 */
#include <gtest/gtest.h>

#include "foundation/LiveManager.h"
#include "foundation/PlayerData.h"
#include "foundation/UILiveController.h"
#include "services/Localization.h"
#include "tests/foundation/FoundationTestSupport.h"

using namespace hexpop;

namespace {

constexpr int64_t kSecond = LiveManager::TICKS_IN_SECONDS;

struct UILiveControllerTest : ::testing::Test {
    foundationtest::FreshGame fresh;
    UILiveController ui;
};

TEST_F(UILiveControllerTest, CountdownsShowTwoDigitComponents) {
    // Parts of a second are cut off, so one tick short of a second shows zero, and negative times
    // show zero too. The short form drops the hours: 3:07:09 reads 07:09.
    struct Case {
        int64_t ticks;
        const char* minutesSeconds;
        const char* hoursMinutesSeconds;
    } cases[] = {
        {(4 * 60 + 59) * kSecond, "04:59", "00:04:59"},
        {5 * 60 * kSecond, "05:00", "00:05:00"},
        {kSecond - 1, "00:00", "00:00:00"},
        {(3 * 3600 + 7 * 60 + 9) * kSecond, "07:09", "03:07:09"},
        {-5 * kSecond, "00:00", "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UILiveController::FormatMinutesSeconds(c.ticks), c.minutesSeconds);
        EXPECT_EQ(UILiveController::FormatHoursMinutesSeconds(c.ticks), c.hoursMinutesSeconds);
    }
}

TEST_F(UILiveControllerTest, FullLivesShowTheFullTermAndLockTheButton) {
    PlayerData::SetCurrentCoin(37);
    // Lives were not set, so the default of 5 applies and the display starts out full.
    ui.Start();
    EXPECT_EQ(ui.liveText, "5");
    EXPECT_EQ(ui.coinText, "37");
    EXPECT_EQ(ui.timeLeftText, Localization::Get("txt_full"));
    EXPECT_NE(ui.timeLeftText, "txt_full");  // the shipped texts have it
    EXPECT_FALSE(ui.addLiveBtnEnabled);
}

TEST_F(UILiveControllerTest, BelowFullTheCountdownFollowsTheTimer) {
    PlayerData::SetLives(3);
    ui.Start();
    EXPECT_TRUE(ui.addLiveBtnEnabled);
    LiveManager::timeLeftBonus = (4 * 60 + 59) * kSecond;
    ui.SetLiveDisplay();
    EXPECT_EQ(ui.liveText, "3");
    EXPECT_EQ(ui.timeLeftText, "04:59");

    // 4:58.5 would format as 04:58, but a change of less than a second does not redraw the text.
    // Two more seconds leave 4:56.5, which shows as 04:56.
    LiveManager::timeLeftBonus -= kSecond / 2;  // within a second: left as shown
    ui.SetLiveDisplay();
    EXPECT_EQ(ui.timeLeftText, "04:59");
    LiveManager::timeLeftBonus -= 2 * kSecond;
    // The popup has its own text, which is expected to match once it is visible.
    ui.popupVisible = true;
    ui.SetLiveDisplay();
    EXPECT_EQ(ui.timeLeftText, "04:56");
    EXPECT_EQ(ui.timeLeftTextPopup, "04:56");

    PlayerData::SetLives(5);
    ui.SetLiveDisplay();
    EXPECT_EQ(ui.liveText, "5");
    EXPECT_EQ(ui.timeLeftText, Localization::Get("txt_full"));
    EXPECT_EQ(ui.timeLeftTextPopup, ui.timeLeftText);
    EXPECT_FALSE(ui.addLiveBtnEnabled);
}

TEST_F(UILiveControllerTest, LosingFullLivesReplacesTheFullTextAtOnce) {
    ui.Start();
    PlayerData::SetLives(4);
    // A time of zero may equal what the display last remembered. The full text must still give
    // way, so the change from full has to force a redraw.
    LiveManager::timeLeftBonus = 0;
    ui.SetLiveDisplay();
    EXPECT_EQ(ui.timeLeftText, "00:00");
    EXPECT_TRUE(ui.addLiveBtnEnabled);
}

TEST_F(UILiveControllerTest, AnUnlimitedPeriodShowsHoursAndGivesWayWhenItEnds) {
    PlayerData::SetLives(2);
    PlayerData::SetUnLimitLive(1);
    ui.Start();
    LiveManager::timeUnLimitLive = (3600 + 2 * 60 + 3) * kSecond;
    ui.SetLiveDisplay();
    EXPECT_EQ(ui.timeLeftText, "01:02:03");

    // When the period ends the next refresh returns to the minutes form: 61 seconds show as 01:01.
    PlayerData::SetUnLimitLive(0);
    LiveManager::timeLeftBonus = (60 + 1) * kSecond;
    ui.SetLiveDisplay();
    EXPECT_EQ(ui.liveText, "2");
    EXPECT_EQ(ui.timeLeftText, "01:01");
}

}  // namespace
