/*
 * Drives the controller's daily retention check, its play counters and its update offer with a
 * clock the test sets by hand. The retention check compares the clock with time stamps kept in
 * PlayerData, sends its events through Analytics and then moves the last stamp forward. The tests
 * read those events back from the captured log. Much of the state is static, so a test sets the
 * fields and stored keys it depends on before it calls the check, and uses Relaunch where it needs
 * a new run.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "foundation/PlayerData.h"
#include "services/FireBaseController.h"
#include "tests/services/ServicesTestSupport.h"

using namespace hexpop;
using servicestest::ServicesWorld;

namespace {

constexpr int64_t kDay = FireBaseController::TICK_IN_DAY;
// Derived from the controller's own day length, so both units stay in ticks whatever that constant
// is.
constexpr int64_t kHour = kDay / 24;
constexpr int64_t kFirstLaunch = 638400000000000000LL;

struct FireBaseControllerTest : ::testing::Test {
    ServicesWorld world;
    foundationtest::ManualClock clock;

    // The clock has to be set before Launch, because starting the controller already stamps the
    // first launch with the current time.
    FireBaseControllerTest() { clock.now = kFirstLaunch; }
    // Starts the controller with no remote config source, so no fetch takes part in these tests.
    FireBaseController* Launch() { return world.StartController({}); }
};

TEST_F(FireBaseControllerTest, TheFirstLaunchIsStampedOnceAndSendsNoRetentionEvent) {
    FireBaseController* controller = Launch();
    // On the very first launch both stamps take the same time. No day has passed between them,
    // hence no retention event.
    EXPECT_EQ(PlayerData::GetTicks(FireBaseController::FIRST_TIME_STAMP_KEY, 0), kFirstLaunch);
    EXPECT_EQ(PlayerData::GetTicks(FireBaseController::LAST_TIME_STAMP_KEY, 0), kFirstLaunch);
    EXPECT_FALSE(world.log.Contains("users_retention_day_"));
    EXPECT_TRUE(world.log.Contains("Analytics: app_loading"));

    world.Relaunch();
    // Two days later the first stamp must still hold the old time. If a launch overwrote it, the
    // day number in the retention events would start again from zero.
    clock.now = kFirstLaunch + 2 * kDay;
    controller = Launch();
    (void)controller;
    EXPECT_EQ(PlayerData::GetTicks(FireBaseController::FIRST_TIME_STAMP_KEY, 0), kFirstLaunch);
}

// The day in the event name is the number of whole days since the first launch: 3 days and 1 hour
// gives "03". The levels played are the current level minus the stored one, 9 - 4 = 5, and a level
// that went down from 9 to 6 gives 0 instead of -3. Day 30 is the last one with an event.
TEST_F(FireBaseControllerTest, RetentionEventsNameTheDayWithTwoDigitsAndStopAfterDayThirty) {
    struct Case {
        int64_t sinceFirst;
        int levelThen, levelNow;
        const char* event;  // nullptr: none
        int played;
    } cases[] = {
        {3 * kDay + kHour, 4, 9, "users_retention_day_03", 5},
        {1 * kDay, 7, 7, "users_retention_day_01", 0},
        {30 * kDay, 9, 6, "users_retention_day_30", 0},
        {31 * kDay, 2, 12, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceFirst / kDay);
        world.Relaunch();
        PlayerData::SetTicks(FireBaseController::FIRST_TIME_STAMP_KEY, kFirstLaunch);
        // Puts the last check exactly one day before the present moment, so the check is due in
        // each case. For the first case that is 2 days and 1 hour after the first launch.
        PlayerData::SetTicks(FireBaseController::LAST_TIME_STAMP_KEY, kFirstLaunch + c.sinceFirst - kDay);
        PlayerData::SetInt(FireBaseController::LAST_LEVEL_PLAY_KEY, c.levelThen);
        PlayerData::SetCurrentLevel(c.levelNow);
        // The log is shared by all cases; without this, lines from an earlier case could satisfy
        // or break the checks of the next.
        world.log.infos.clear();
        clock.now = kFirstLaunch + c.sinceFirst;

        FireBaseController::DailyRetentionCheck();
        if (c.event) {
            const std::string event = std::string("Analytics: ") + c.event;
            EXPECT_TRUE(world.log.Contains(event + " current_level=" + std::to_string(c.levelNow)));
            EXPECT_TRUE(world.log.Contains(event + " number_level_in_day=" + std::to_string(c.played)));
        } else {
            EXPECT_FALSE(world.log.Contains("users_retention_day_"));
        }
        // The level and the stamp are updated even on day 31, where no event is sent, so the next
        // check always measures from the latest one.
        EXPECT_EQ(PlayerData::GetInt(FireBaseController::LAST_LEVEL_PLAY_KEY), c.levelNow);
        EXPECT_EQ(PlayerData::GetTicks(FireBaseController::LAST_TIME_STAMP_KEY, 0), clock.now);
    }
}

TEST_F(FireBaseControllerTest, FocusChangesWithinADaySendOneRetentionEventPairAtMost) {
    FireBaseController* controller = Launch();
    controller->OnApplicationFocus(true);  // marks the start only
    // 25 hours after the launch, so a day has passed and one check is due. The next step of one
    // hour leaves the total at 26 hours, still day 1.
    clock.now += kDay + kHour;
    controller->OnApplicationFocus(false);
    clock.now += kHour;
    controller->OnApplicationFocus(true);
    controller->OnApplicationFocus(false);
    // One retention event is two log lines, one for current_level and one for number_level_in_day.
    // Two lines for three more focus changes therefore mean a single pair.
    EXPECT_EQ(world.log.Count("users_retention_day_01"), 2);
}

TEST_F(FireBaseControllerTest, BadStoredStampsAreTreatedAsAbsent) {
    // Written through Prefs to get past SetTicks, which takes a number. One text is no number at
    // all and the other is too large for 64 bits; neither may be turned into a day count.
    engine::Prefs::SetString(FireBaseController::FIRST_TIME_STAMP_KEY, "yesterday");
    engine::Prefs::SetString(FireBaseController::LAST_TIME_STAMP_KEY, "-99999999999999999999999");
    FireBaseController::DailyRetentionCheck();
    EXPECT_FALSE(world.log.Contains("users_retention_day_"));
}

TEST_F(FireBaseControllerTest, QuitSendsThePlayCountersOfTheRun) {
    FireBaseController* controller = Launch();
    // The counters are static, so the test can set them without playing a level. On quit each one
    // is logged as its own play_each_session line.
    FireBaseController::countPlay = 3;
    FireBaseController::countPlayWin = 2;
    FireBaseController::countPlayLose = 1;
    controller->OnApplicationQuit();
    EXPECT_TRUE(world.log.Contains("Analytics: play_each_session play_number=3"));
    EXPECT_TRUE(world.log.Contains("Analytics: play_each_session play_win_number=2"));
    EXPECT_TRUE(world.log.Contains("Analytics: play_each_session play_lose_number=1"));
    // The level registry counts through the analytics alias: the same counter.
    ++Analytics::countPlay;
    EXPECT_EQ(FireBaseController::countPlay, 4);
}

// A version is offered if it is newer than the running one and not yet in the stored list.
// Versions that do not read as numbers cannot be ordered, so for them being different is enough.
TEST_F(FireBaseControllerTest, EachNewerAnnouncedVersionIsOfferedOnce) {
    const std::string running = engine::Device::AppVersion();
    struct Case {
        std::string announced;
        std::string checkedBefore;
        bool offered;
    } cases[] = {
        {"99.0", "", true},
        {"99.0", ",98.0,99.0", false},
        {running, "", false},
        {"0.0.1", "", false},  // this build is newer than the announced one
        {"beta", "", true},    // not a number: any difference is news
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.announced + " after '" + c.checkedBefore + "'");
        FireBaseController::showUpdatePopup = false;
        FireBaseController::latest_app_version_value = c.announced;
        PlayerData::SetString(FireBaseController::LIST_VERSION_CHECKED_KEY, c.checkedBefore);
        FireBaseController::CheckCurrentVersion();
        EXPECT_EQ(FireBaseController::showUpdatePopup, c.offered);
        const std::string stored = PlayerData::GetString(FireBaseController::LIST_VERSION_CHECKED_KEY, "");
        // An offer appends a comma and the version, so an empty list becomes ",99.0"; without an
        // offer the list stays as it was.
        EXPECT_EQ(stored, c.offered ? c.checkedBefore + "," + c.announced : c.checkedBefore);
        FireBaseController::showUpdatePopup = false;
        // The flag is cleared by hand so that the second check has to raise it again by itself. It
        // does not, because the list now holds the version, or because there was nothing to offer
        // in the first place.
        FireBaseController::CheckCurrentVersion();
        EXPECT_FALSE(FireBaseController::showUpdatePopup);
    }
}

TEST_F(FireBaseControllerTest, ASecondControllerDestroysItself) {
    FireBaseController* first = Launch();
    engine::Object* second = engine::Object::Create("Again", &engine::SceneManager::PersistentScene());
    second->AddComponent<FireBaseController>();
    // The second component gets one frame to start and to find that Instance is already taken.
    engine::Runtime::RunFrames(1);
    EXPECT_EQ(FireBaseController::Instance, first);
    // A count of one shows that the second controller gave up before it set up the remote config
    // again.
    EXPECT_EQ(world.log.Count("InitRemoteConfig"), 1);
}

}  // namespace
