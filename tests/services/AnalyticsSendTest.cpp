// The outbox sent to a real web endpoint on the loopback address by the sender's worker.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "services/Analytics.h"
#include "services/AnalyticsOutbox.h"
#include "tests/helpers/LoopbackHttpServer.h"
#include "tests/services/ServicesTestSupport.h"

using namespace hexpop;
using servicestest::ServicesWorld;
using test::CannedResponse;
using test::LoopbackHttpServer;

namespace {

// Settings for a test that must finish fast: retries start after 0.05 s and wait at most 0.2 s, so
// several failed attempts fit into one wait. The default batch of 50 is more than any test here
// logs, so batches are split just where a test passes a smaller size.
AnalyticsSenderSettings QuickSender(size_t batchSize = 50) {
    AnalyticsSenderSettings settings;
    settings.batchSize = batchSize;
    settings.limits = {500, 2000, 64 * 1024};
    settings.firstRetrySeconds = 0.05;
    settings.maxRetrySeconds = 0.2;
    return settings;
}

// Every event the endpoint received, in arrival order (repeats included).
std::vector<nlohmann::json> Received(const LoopbackHttpServer& server) {
    std::vector<nlohmann::json> events;
    for (const auto& request : server.Requests()) {
        nlohmann::json batch = nlohmann::json::parse(request.body, nullptr, false);
        // With exceptions turned off, a body that is not JSON parses to a discarded value, which
        // is not an array either. Such a request adds no events, so tests that compare event
        // counts notice it.
        if (!batch.is_array()) continue;
        for (auto& event : batch) events.push_back(event);
    }
    return events;
}

struct AnalyticsSendTest : ::testing::Test {
    ServicesWorld world;
    std::filesystem::path OutboxFile() const { return world.dir / AnalyticsOutbox::kFileName; }
    // Opens the outbox file anew on each call instead of asking Analytics, so the count is what a
    // later run would find on disk, independent of what the sender holds in memory.
    size_t Waiting() const { return AnalyticsOutbox::Open(OutboxFile(), false)->Count(); }
};

// Eight events go out in batches of at most three. An event leaves the outbox once the endpoint
// has answered 200, so an empty outbox is the sign that everything arrived and the server's record
// can be read.
TEST_F(AnalyticsSendTest, EventsReachTheEndpointInBatchesAndLeaveTheOutbox) {
    LoopbackHttpServer server([](const test::HttpExchange&) { return CannedResponse{200, "{}"}; });
    ASSERT_TRUE(Analytics::Connect(OutboxFile(), server.Url("/events"), QuickSender(3)));
    Analytics::LogEvent("home_scene");
    // Gives the fixed positions checked below: index 0 is the home scene, 1 to 5 are levels 1 to
    // 5, 6 is the duration and 7 the placement. Index 3 therefore carries level 3.
    for (int level = 1; level <= 5; ++level) Analytics::LogEvent("game_scene_play", "level", level);
    Analytics::LogEvent("game_scene_level_win_duration", "duration", 12.5f);
    Analytics::LogEvent("ShowInterstitials", "placement_name", "GameWin_Continue");
    ASSERT_TRUE(ServicesWorld::RunUntil([&] { return Waiting() == 0; }));

    std::vector<nlohmann::json> events = Received(server);
    // Exactly eight, not at least eight: Received keeps repeats, so a batch sent twice would show
    // here.
    ASSERT_EQ(events.size(), 8u);
    for (const auto& request : server.Requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/events");
        EXPECT_LE(nlohmann::json::parse(request.body).size(), 3u);
    }
    EXPECT_EQ(events[0]["name"], "home_scene");
    EXPECT_TRUE(events[0]["params"].empty());
    EXPECT_EQ(events[3]["params"]["level"], 3);
    // 12.5 has an exact binary form, so going from float through JSON text to double loses
    // nothing.
    EXPECT_DOUBLE_EQ(events[6]["params"]["duration"].get<double>(), 12.5);
    EXPECT_EQ(events[7]["params"]["placement_name"], "GameWin_Continue");
    std::set<std::string> ids;
    for (const auto& event : events) {
        // Nothing about the player beyond the random install id.
        std::set<std::string> keys;
        for (const auto& [key, value] : event.items()) keys.insert(key);
        // Comparing whole sets fails on an additional key as well as on a missing one. A new field
        // in the event has to be added here on purpose.
        EXPECT_EQ(keys, (std::set<std::string>{"event_id", "install_id", "name", "params", "time_ticks"}));
        EXPECT_EQ(event["install_id"], engine::Prefs::GetString(Analytics::kInstallIdKey));
        ids.insert(event["event_id"].get<std::string>());
    }
    // Each event has its own id, across batches too. The retry test below relies on this id to
    // recognise a repeated event.
    EXPECT_EQ(ids.size(), events.size());
    EXPECT_EQ(engine::Prefs::GetString(Analytics::kInstallIdKey).size(), 32u);
}

TEST_F(AnalyticsSendTest, WithoutAnEndpointEventsWaitInTheOutboxForALaterRun) {
    // Connecting without an endpoint still succeeds and still opens the outbox; events are stored
    // with nowhere to go yet.
    ASSERT_TRUE(Analytics::Connect(OutboxFile(), std::nullopt, QuickSender()));
    Analytics::LogEvent("select_level_scene");
    Analytics::LogEvent("rating_submit", "rating_count", 5);
    EXPECT_EQ(Waiting(), 2u);

    // Ends the first run, so the two events can reach the second Connect just through the file.
    world.Relaunch();
    LoopbackHttpServer server([](const test::HttpExchange&) { return CannedResponse{200, ""}; });
    ASSERT_TRUE(Analytics::Connect(OutboxFile(), server.Url(), QuickSender()));
    ASSERT_TRUE(ServicesWorld::RunUntil([&] { return Waiting() == 0; }));
    std::vector<nlohmann::json> events = Received(server);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["name"], "rating_submit");
}

TEST_F(AnalyticsSendTest, WithTheSettingOffNothingIsKeptOrSent) {
    LoopbackHttpServer server([](const test::HttpExchange&) { return CannedResponse{200, ""}; });
    EXPECT_TRUE(Analytics::Enabled());  // on until the player turns it off
    Analytics::SetEnabled(false);
    // Connect succeeds with the setting off. The setting is checked as events are logged, which is
    // why turning it on further down needs no second Connect.
    ASSERT_TRUE(Analytics::Connect(OutboxFile(), server.Url(), QuickSender()));
    Analytics::LogEvent("home_scene");
    EXPECT_TRUE(world.log.Contains("Analytics: home_scene"));  // the log line stays
    EXPECT_EQ(Waiting(), 0u);
    // The install id is not created while the setting is off, so a player who opted out has none
    // stored.
    EXPECT_FALSE(engine::Prefs::HasKey(Analytics::kInstallIdKey));

    Analytics::SetEnabled(true);
    Analytics::LogEvent("select_level_scene");
    // An empty outbox alone would not prove a send, since it was empty before this event too; the
    // request count shows that the event really went out.
    ASSERT_TRUE(ServicesWorld::RunUntil([&] { return Waiting() == 0 && server.RequestCount() == 1; }));
    // One event, not two: what was logged while the setting was off is not made up for later.
    EXPECT_EQ(Received(server).size(), 1u);
    EXPECT_EQ(engine::Prefs::GetInt(Analytics::kEnabledKey), 1);
}

TEST_F(AnalyticsSendTest, TurningTheSettingOffEmptiesTheOutboxBeforeItIsSent) {
    // Atomic because the server runs its handler off the test thread, while the test flips the
    // flag.
    std::atomic<bool> up{false};
    LoopbackHttpServer server([&](const test::HttpExchange&) { return CannedResponse{up.load() ? 200 : 503, ""}; });
    ASSERT_TRUE(Analytics::Connect(OutboxFile(), server.Url(), QuickSender()));
    Analytics::LogEvent("home_scene");
    // Waits until the worker has tried the event and been refused with 503, so that a retry is due
    // when the setting goes off.
    ASSERT_TRUE(ServicesWorld::RunUntil([&] { return server.RequestCount() >= 1; }));
    Analytics::SetEnabled(false);
    EXPECT_EQ(Waiting(), 0u);
    // From here the endpoint would accept the event, so a leftover retry would succeed and be
    // counted.
    up.store(true);
    const size_t before = server.RequestCount();
    // 300 ms is longer than the 0.2 s ceiling on the retry wait, so a retry still scheduled would
    // fall inside this pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(server.RequestCount(), before);
}

TEST_F(AnalyticsSendTest, AFailingEndpointIsTriedAgainUntilItAcknowledges) {
    std::atomic<int> calls{0};
    LoopbackHttpServer server([&](const test::HttpExchange&) {
        // Calls 1 to 3 get 500 and call 4 gets 204, which makes four requests in all. It also
        // shows that a success status other than 200 counts as an acknowledgement.
        return CannedResponse{++calls <= 3 ? 500 : 204, ""};
    });
    ASSERT_TRUE(Analytics::Connect(OutboxFile(), server.Url(), QuickSender()));
    Analytics::LogEvent("game_scene_win", "level_name", "level_004");
    ASSERT_TRUE(ServicesWorld::RunUntil([&] { return world.log.Contains("works again"); }));
    EXPECT_EQ(Waiting(), 0u);
    EXPECT_EQ(server.RequestCount(), 4u);
    // Three failures in a row produce one log line, and the recovery produces one more, so a long
    // outage does not flood the log.
    EXPECT_EQ(world.log.Count("failed (HTTP 500); retrying later"), 1);
    EXPECT_EQ(world.log.Count("works again"), 1);
    // The same event every time, never a second copy in one batch.
    std::set<std::string> ids;
    for (const auto& event : Received(server)) ids.insert(event["event_id"].get<std::string>());
    EXPECT_EQ(ids.size(), 1u);
}

TEST_F(AnalyticsSendTest, AnEndpointThatNeverAnswersStallsNoFrame) {
    // The last value holds the answer back for 60000 ms, far longer than the test runs.
    LoopbackHttpServer server([](const test::HttpExchange&) { return CannedResponse{200, "", {}, 60000}; });
    ASSERT_TRUE(Analytics::Connect(OutboxFile(), server.Url(), QuickSender()));
    Analytics::LogEvent("home_scene");
    ASSERT_TRUE(ServicesWorld::RunUntil([&] { return server.RequestCount() >= 1; }));
    Analytics::LogEvent("select_level_scene");  // returns while the batch before it hangs
    // Both events count as waiting: the first has been sent but not acknowledged, and an event
    // stays in the outbox until it is.
    EXPECT_EQ(Waiting(), 2u);
    Analytics::Disconnect();  // stops the hanging transfer instead of waiting a minute
    // Cutting the transfer short loses nothing; both events remain on disk for a later run.
    EXPECT_EQ(Waiting(), 2u);
}

}  // namespace
