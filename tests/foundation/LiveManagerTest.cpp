/*
 * Checks the refill of lives over time, using a clock that the tests set by hand. The state is a
 * life count and a time stamp, both kept in the stored player data. MinusLive spends a life and
 * CheckLive compares the clock with the stamp, adds the lives that are due and publishes the time
 * left. Most tests write lives and stamp, move the clock and call CheckLive directly, while the
 * last one lets the component do so from its frame updates.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "foundation/LiveManager.h"
#include "foundation/PlayerData.h"
#include "tests/foundation/FoundationTestSupport.h"

using engine::Prefs;
using namespace hexpop;

namespace {

constexpr int64_t kSecond = LiveManager::TICKS_IN_SECONDS;
constexpr int64_t kMinute = LiveManager::TICK_IN_MINUTES;
// 12:00:00 on some day, in ticks since year 1.
constexpr int64_t kNoon = 638400000000000000LL + 12 * 60 * kMinute;

struct LiveManagerTest : ::testing::Test {
    foundationtest::FreshGame fresh;
    foundationtest::ManualClock clock;

    void SetUp() override { clock.now = kNoon; }
    // The fallback of -1 keeps a missing stamp distinct from a stored zero.
    int64_t StoredStamp() const { return PlayerData::GetTicks("time_stamp", -1); }
};

TEST_F(LiveManagerTest, FromFullALostLifeComesBackFiveMinutesLater) {
    // Lives start at the full count of 5, so this loss starts a new period and writes the current
    // time as the stamp.
    LiveManager::MinusLive();
    EXPECT_EQ(PlayerData::GetLives(), 4);
    EXPECT_EQ(StoredStamp(), kNoon);
    EXPECT_EQ(Prefs::GetString("time_stamp"), std::to_string(kNoon));

    // With 4:59 of the five minutes gone, no life is due and exactly one second remains.
    clock.now = kNoon + 5 * kMinute - kSecond;
    LiveManager::CheckLive();
    EXPECT_EQ(PlayerData::GetLives(), 4);
    EXPECT_EQ(LiveManager::timeLeftBonus, kSecond);

    clock.now = kNoon + 5 * kMinute;
    LiveManager::CheckLive();
    EXPECT_EQ(PlayerData::GetLives(), 5);
    EXPECT_EQ(StoredStamp(), kNoon + 5 * kMinute);
}

TEST_F(LiveManagerTest, BelowFullALostLifeKeepsTheRunningPeriod) {
    PlayerData::SetLives(3);
    // The running period began two minutes ago and must survive the loss. Restarting it here would
    // postpone the next life every time one is lost.
    PlayerData::SetTicks("time_stamp", kNoon - 2 * kMinute);
    LiveManager::MinusLive();
    EXPECT_EQ(PlayerData::GetLives(), 2);
    EXPECT_EQ(StoredStamp(), kNoon - 2 * kMinute);
}

TEST_F(LiveManagerTest, LivesEarnedWhileClosedArriveAtOnceAndThePartPeriodIsLost) {
    // Whole periods of five minutes count: 12 minutes give 2 lives and 4 minutes give none. 30
    // minutes would give 6, but the total stops at 5.
    struct Case {
        int lives;
        int64_t closedFor;
        int expected;
    } cases[] = {
        {2, 12 * kMinute, 4},
        {0, 30 * kMinute, 5},
        {4, 4 * kMinute, 4},
        {1, 1000 * 24 * 60 * kMinute, 5},  // years closed: capped, no overflow
    };
    for (const auto& c : cases) {
        PlayerData::SetLives(c.lives);
        PlayerData::SetTicks("time_stamp", kNoon);
        clock.now = kNoon + c.closedFor;
        LiveManager::CheckLive();
        EXPECT_EQ(PlayerData::GetLives(), c.expected) << c.closedFor;
    }
    // After the 12-minute gap the countdown restarts from a full period.
    PlayerData::SetLives(2);
    PlayerData::SetTicks("time_stamp", kNoon);
    clock.now = kNoon + 12 * kMinute;
    LiveManager::CheckLive();
    EXPECT_EQ(StoredStamp(), clock.now);
    // The second check at the same clock time measures from the new stamp. It shows a full five
    // minutes, not the three that would remain if the odd two minutes had been kept.
    LiveManager::CheckLive();
    EXPECT_EQ(LiveManager::timeLeftBonus, 5 * kMinute);
}

TEST_F(LiveManagerTest, AClockSetBackAddsNothingUntilItPassesTheStampAgain) {
    PlayerData::SetLives(1);
    PlayerData::SetTicks("time_stamp", kNoon);
    // Elapsed time is now minus seven minutes. The stamp is left alone, and the published time
    // must still fit one period, or a display would show more than five minutes.
    clock.now = kNoon - 7 * kMinute;
    LiveManager::CheckLive();
    EXPECT_EQ(PlayerData::GetLives(), 1);
    EXPECT_EQ(StoredStamp(), kNoon);
    EXPECT_GT(LiveManager::timeLeftBonus, 0);
    EXPECT_LE(LiveManager::timeLeftBonus, 5 * kMinute);

    clock.now = kNoon + 5 * kMinute;
    LiveManager::CheckLive();
    EXPECT_EQ(PlayerData::GetLives(), 2);
}

TEST_F(LiveManagerTest, LosingALifeAtZeroKeepsZero) {
    PlayerData::SetLives(0);
    LiveManager::MinusLive();
    EXPECT_EQ(PlayerData::GetLives(), 0);
}

TEST_F(LiveManagerTest, AnAbsentOrZeroStampIsStartedNow) {
    EXPECT_EQ(LiveManager::GetTimeStamp(), kNoon);
    EXPECT_EQ(Prefs::GetString("time_stamp"), std::to_string(kNoon));
    Prefs::SetString("time_stamp", "0");
    clock.now = kNoon + kMinute;
    EXPECT_EQ(LiveManager::GetTimeStamp(), kNoon + kMinute);
    // Unreadable text is treated as no stamp rather than as a time long ago.
    Prefs::SetString("time_stamp", "garbage");
    foundationtest::LogCapture log;
    // Zero lives make a wrong reading visible: if the text were taken as a very old time, the
    // check would refill lives.
    PlayerData::SetLives(0);
    LiveManager::CheckLive();
    EXPECT_EQ(PlayerData::GetLives(), 0);
    EXPECT_EQ(StoredStamp(), kNoon + kMinute);
}

TEST_F(LiveManagerTest, AnUnlimitedPeriodKeepsLivesAndEndsByItself) {
    PlayerData::SetLives(3);
    PlayerData::SetUnLimitLive(1);
    // The length of the unlimited period is measured from the same stamp: 60 minutes granted less
    // 20 elapsed leaves 40.
    PlayerData::SetTimeUnLimitLive(60 * kMinute);
    PlayerData::SetTicks("time_stamp", kNoon);
    LiveManager::MinusLive();
    EXPECT_EQ(PlayerData::GetLives(), 3);

    clock.now = kNoon + 20 * kMinute;
    LiveManager::CheckLive();
    EXPECT_EQ(LiveManager::timeUnLimitLive, 40 * kMinute);
    EXPECT_EQ(PlayerData::GetLives(), 3);  // nothing else happens in the period

    // The check that finds the period over just clears it. Lives stay at 3 until the next check,
    // which finds enough time since the stamp to fill up to 5.
    clock.now = kNoon + 61 * kMinute;
    LiveManager::CheckLive();
    EXPECT_FALSE(PlayerData::GetUnLimitLive());
    EXPECT_EQ(Prefs::GetString("time_unlimit_live"), "0");
    EXPECT_EQ(PlayerData::GetLives(), 3);
    LiveManager::CheckLive();  // the ordinary refill takes over
    EXPECT_EQ(PlayerData::GetLives(), 5);
}

// Adds a clean engine runtime around each test, because these tests create objects and run frames.
// The base SetUp is called first to keep the clock at noon.
struct LiveManagerComponentTest : LiveManagerTest {
    void SetUp() override {
        LiveManagerTest::SetUp();
        engine::Runtime::Reset();
    }
    void TearDown() override { engine::Runtime::Reset(); }
};

TEST_F(LiveManagerComponentTest, ChecksEverySeventhFrameAsOneSingleton) {
    auto* first = engine::Object::Create("lives")->AddComponent<LiveManager>();
    engine::Object* second = engine::Object::Create("lives copy");
    // The watch is taken before the component is added, since the duplicate destroys its own
    // object and the plain pointer could not be used to find that out.
    engine::LifeWatch secondLife = second->Watch();
    second->AddComponent<LiveManager>();
    engine::Runtime::RunFrames(1);
    EXPECT_EQ(LiveManager::Instance, first);
    EXPECT_TRUE(secondLife.expired());  // the second copy removed itself

    PlayerData::SetLives(4);
    // A life is already due, so the first check that runs will grant it. The count staying at 4
    // through frame 6 shows that no check has run since the stamp was written.
    PlayerData::SetTicks("time_stamp", kNoon - 5 * kMinute);
    engine::Runtime::RunFrames(5);  // 6 frames so far
    EXPECT_EQ(PlayerData::GetLives(), 4);
    engine::Runtime::RunFrames(1);
    EXPECT_EQ(PlayerData::GetLives(), 5);

    LiveManager::active = false;
    PlayerData::SetLives(4);
    engine::Runtime::RunFrames(14);
    EXPECT_EQ(PlayerData::GetLives(), 4);
}

}  // namespace
