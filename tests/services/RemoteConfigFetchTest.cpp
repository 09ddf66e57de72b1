// The fetch against a real web server on the loopback address and real files: the worker
// thread, the time-outs, the size cap and the hand-over to the main thread.
#include <gtest/gtest.h>

#include <atomic>

#include "services/FireBaseController.h"
#include "services/RemoteConfigKeys.h"
#include "tests/helpers/LoopbackHttpServer.h"
#include "tests/services/ServicesTestSupport.h"

using namespace hexpop;
using servicestest::ServicesWorld;
using test::CannedResponse;
using test::LoopbackHttpServer;

namespace {

// The first two values and the last two differ from the built-in ones (16, true, empty and 0), so
// each shows whether the document was applied. The first two are also written to the cache, while
// list_big_ads and number_win_after_inters are not, which lets later tests tell a cached value
// from a fetched one.
const char* kGoodDocument = R"({"game_play_seconds_each_intertitial_ads": 30, "display_banner_ads": false,
    "latest_app_version": "0.1.0", "list_big_ads": "one,two", "number_win_after_inters": 4})";

struct RemoteConfigFetchTest : ::testing::Test {
    ServicesWorld world;
};

TEST_F(RemoteConfigFetchTest, AGoodDocumentChangesTheValuesOnTheMainThreadAndIsCached) {
    LoopbackHttpServer server([](const test::HttpExchange&) { return CannedResponse{200, kGoodDocument}; });
    int afterFetchCalls = 0;
    // Set before the controller starts, because starting it already begins the first fetch.
    FireBaseController::adHooks.afterFetch = [&] { ++afterFetchCalls; };

    FireBaseController* controller = world.StartController(servicestest::Web(server.Url("/config.json")));
    // Runs frames until the fetch has settled. The worker hands its result to the main thread, so
    // without frames the values would not change.
    ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller));
    EXPECT_EQ(server.Requests().at(0).path, "/config.json");
    EXPECT_TRUE(world.log.Contains("InitRemoteConfig"));
    EXPECT_TRUE(world.log.Contains("Fetch completed successfully!"));
    EXPECT_TRUE(world.log.Contains("Remote data loaded and ready (last fetch time "));
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 30);
    EXPECT_FALSE(FireBaseController::display_banner_ads_value);
    EXPECT_EQ(FireBaseController::list_big_ads_value, "one,two");
    EXPECT_EQ(FireBaseController::number_win_after_inters_value, 4);
    // Keys the document left out take their registered defaults.
    EXPECT_TRUE(FireBaseController::game_play_poup_rate_value);
    // The registered default, which takes effect once a fetch has settled.
    EXPECT_EQ(FireBaseController::game_play_level_pass_to_rate_value, 10);
    // The applied values reach the store in the same step, an int as an int and a bool as text;
    // the two keys below are applied but not stored.
    EXPECT_EQ(engine::Prefs::GetInt("game_play_seconds_each_intertitial_ads"), 30);
    EXPECT_EQ(engine::Prefs::GetString("display_banner_ads"), "false");
    EXPECT_FALSE(engine::Prefs::HasKey("list_big_ads"));
    EXPECT_FALSE(engine::Prefs::HasKey("number_win_after_inters"));
    EXPECT_EQ(world.log.Count("Analytics: app_loading"), 2);  // analytics ready, then the fetch

    // The ad manager's hook runs 3 s after the fetch settled, not before.
    engine::Runtime::RunFrames(170);
    EXPECT_EQ(afterFetchCalls, 0);
    // The mark lies between 170 and 182 frames after the fetch. Checking on both sides of it
    // catches a hook that runs too early as well as one that never runs.
    engine::Runtime::RunFrames(12);
    EXPECT_EQ(afterFetchCalls, 1);
}

TEST_F(RemoteConfigFetchTest, UntilTheFetchCompletesTheBuiltInValuesHoldAndFramesGoOn) {
    // Keeps the server from answering until the test says so. It is declared before the server and
    // so outlives the handler, which reads it by reference.
    std::atomic<bool> release{false};
    LoopbackHttpServer server([&](const test::HttpExchange&) {
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return CannedResponse{200, kGoodDocument};
    });
    engine::Prefs::SetInt("game_play_seconds_each_intertitial_ads", 25);  // cached by an earlier run
    // The second limit is raised to 20000 ms so that the held-back answer does not end in a
    // time-out while the test looks at the state in between.
    FireBaseController* controller = world.StartController(servicestest::Web(server.Url()), {2000, 20000, 4096});
    // Once the request has arrived, the fetch is certainly under way and waiting for its answer.
    ASSERT_TRUE(ServicesWorld::RunUntil([&] { return server.RequestCount() == 1; }));
    engine::Runtime::RunFrames(30);
    EXPECT_TRUE(controller->Fetching());
    // Still the built-in 16 and not the cached 25: the cached value has been read into
    // defaultConfig, as the next check shows, but the fields change just when the fetch settles.
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 16);
    EXPECT_EQ(std::get<int>(controller->defaultConfig.at("game_play_seconds_each_intertitial_ads")), 25);

    // A second call while one is pending logs that and returns. The request count at the end
    // confirms that it was not queued for later either.
    controller->FetchData();
    EXPECT_TRUE(world.log.Contains("Latest Fetch call still pending."));
    release.store(true);
    ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller));
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 30);
    EXPECT_EQ(server.RequestCount(), 1u);
}

// Every way a fetch can go wrong leaves the cached value (or the registered default) in force.
TEST_F(RemoteConfigFetchTest, AFailedFetchLogsItOnceAndTheCachedValuesApply) {
    // Each case breaks the fetch at a different point: the content, the status, the time, the size
    // or the redirect. The huge body is 64 KB against a cap of 4096 bytes. The last detail leaves
    // out its first letter so that it matches the word with a capital or a small p.
    struct Case {
        const char* name;
        CannedResponse response;
        const char* detail;  // part of the logged reason
    } cases[] = {
        {"not JSON", {200, "<html>hello</html>"}, "not valid JSON"},
        {"not an object", {200, "[30]"}, "not a JSON object"},
        {"server error", {500, "{}"}, "HTTP status 500"},
        {"slower than the time-out", {200, kGoodDocument, {}, 3000}, "timed out"},
        {"huge", {200, "{\"notifications\": \"" + std::string(64 * 1024, 'x') + "\"}"}, "larger than 4096 bytes"},
        {"redirect to a file", {302, "", {"Location: file:///etc/passwd"}}, "rotocol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.Relaunch();
        // Stored after Relaunch and before the controller starts, since the controller reads its
        // defaults from the store while starting. 25 differs from both the built-in 16 and the 30
        // in the good document, so the check below can tell which source won.
        engine::Prefs::SetInt("game_play_seconds_each_intertitial_ads", 25);
        LoopbackHttpServer server([&](const test::HttpExchange&) { return c.response; });
        FireBaseController* controller = world.StartController(servicestest::Web(server.Url()));
        ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller));
        // Both lines appear once per failed fetch; the detail of the case tells what went wrong.
        EXPECT_EQ(world.log.Count("Fetch encountered an error."), 1);
        EXPECT_EQ(world.log.Count("Fetch failed for unknown reason"), 1);
        EXPECT_TRUE(world.log.Contains(c.detail));
        EXPECT_FALSE(world.log.Contains("Fetch completed successfully!"));
        EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 25);
        // The document of the time-out case would set this to false, so true shows that a late
        // answer is not applied.
        EXPECT_TRUE(FireBaseController::display_banner_ads_value);
        // Built in as false and registered as true, so this shows that a failed fetch still puts
        // the registered defaults in force.
        EXPECT_TRUE(FireBaseController::game_play_poup_rate_value);
        // A failure leaves the stored value as it was, ready for the next launch.
        EXPECT_EQ(engine::Prefs::GetInt("game_play_seconds_each_intertitial_ads"), 25);
        // Relaunch does not stand in for this: the counts above expect exactly one line, so each
        // case has to start with an empty log.
        world.log.infos.clear();
        world.log.problems.clear();
    }
}

TEST_F(RemoteConfigFetchTest, AnAbsentServerIsAFailedFetchAndTheNextLaunchUsesTheLastGoodValues) {
    {
        // The server lives just inside this block and is gone before the second launch, which has
        // to manage with what the first one stored.
        LoopbackHttpServer server([](const test::HttpExchange&) { return CannedResponse{200, kGoodDocument}; });
        FireBaseController* controller = world.StartController(servicestest::Web(server.Url()));
        ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller));
    }
    world.Relaunch();
    // The stored 30 is not in force yet. After a relaunch the fields start from the built-in
    // values, and the cache applies when the next fetch settles, even if it fails.
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 16);
    FireBaseController* controller = world.StartController(servicestest::Web(LoopbackHttpServer::AbsentUrl()));
    ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller));
    EXPECT_TRUE(world.log.Contains("Fetch encountered an error."));
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 30);
    EXPECT_FALSE(FireBaseController::display_banner_ads_value);
    // Not cached, so not carried over.
    EXPECT_EQ(FireBaseController::list_big_ads_value, "");
    EXPECT_EQ(FireBaseController::number_win_after_inters_value, 0);
}

// Three of the four values are refused: -4 and 1000000000 are out of range and "no" is not a bool.
// The fetch as a whole still succeeds, and the valid game_play_move_plus changes from its default
// 5 to 6.
TEST_F(RemoteConfigFetchTest, RefusedValuesAreLoggedInOneLineAndKeepTheirDefaults) {
    LoopbackHttpServer server([](const test::HttpExchange&) {
        return CannedResponse{200, R"({"game_play_seconds_each_intertitial_ads": -4,
            "game_play_level_display_intertitial_ads": 1000000000, "display_video_ads": "no", "game_play_move_plus": 6})"};
    });
    FireBaseController* controller = world.StartController(servicestest::Web(server.Url()));
    ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller));
    EXPECT_TRUE(world.log.Contains("Fetch completed successfully!"));
    // One line covers all three refusals, so a bad document does not fill the log.
    EXPECT_EQ(world.log.Count("refused values"), 1);
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 16);
    EXPECT_EQ(FireBaseController::game_play_level_display_intertitial_ads_value, 4);
    EXPECT_TRUE(FireBaseController::display_video_ads_value);
    EXPECT_EQ(FireBaseController::game_play_move_plus_value, 6);
}

TEST_F(RemoteConfigFetchTest, AThrottlingServerIsNotAskedAgainBeforeItsTime) {
    LoopbackHttpServer server([](const test::HttpExchange&) {
        // Status 429 with Retry-After asks the client to stay away for 120 seconds, far longer
        // than the test runs.
        return CannedResponse{429, "", {"Retry-After: 120"}};
    });
    FireBaseController* controller = world.StartController(servicestest::Web(server.Url()));
    ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller));
    EXPECT_EQ(world.log.Count("Fetch throttled until "), 1);
    controller->FetchData();
    // The 2 is the total number of settled fetches since the start, not two more. The throttled
    // call settles as well, without sending a request, so code that waits for it does not hang.
    ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller, 2));
    EXPECT_EQ(world.log.Count("Fetch throttled until "), 2);
    EXPECT_EQ(server.RequestCount(), 1u);
}

// A file goes through the same steps as a web address, down to the cache: the second launch finds
// no file, fails, and falls back to the 30 stored by the first.
TEST_F(RemoteConfigFetchTest, ALocalFileIsASourceToo) {
    servicestest::WriteFile(world.dir / "config.json", kGoodDocument);
    FireBaseController* controller = world.StartController(servicestest::File(world.dir / "config.json"));
    ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller));
    EXPECT_TRUE(world.log.Contains("Fetch completed successfully!"));
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 30);

    world.Relaunch();
    controller = world.StartController(servicestest::File(world.dir / "missing.json"));
    ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller));
    EXPECT_TRUE(world.log.Contains("cannot open"));
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 30);
}

TEST_F(RemoteConfigFetchTest, WithoutASourceTheDefaultsApplyAndThatIsSaidOnce) {
    FireBaseController* controller = world.StartController({});
    controller->FetchData();
    // One fetch from the start and one from the call above. Both have settled without a single
    // frame being run, since there is nothing to wait for.
    EXPECT_EQ(controller->FetchesSettled(), 2);
    EXPECT_EQ(world.log.Count("no source given"), 1);
    // Having no source is a normal way to run and is not reported as a failed fetch; the
    // registered defaults apply all the same.
    EXPECT_FALSE(world.log.Contains("Fetch encountered an error."));
    EXPECT_TRUE(FireBaseController::game_play_poup_rate_value);
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 16);
}

TEST_F(RemoteConfigFetchTest, ReturningToTheForegroundFetchesAgainUnlessAnAdvertWasJustShown) {
    int requests = 0;
    LoopbackHttpServer server([&](const test::HttpExchange&) {
        ++requests;
        // The answer carries the number of the request, so the value in the field tells which
        // fetch was applied last.
        return CannedResponse{200, "{\"game_play_move_plus\": " + std::to_string(requests) + "}"};
    });
    bool advertJustShown = false;
    int reloads = 0;
    // The hooks stand in for the ad manager: one tells whether an advert was just on screen, the
    // other is asked to reload the adverts.
    FireBaseController::adHooks.justShownAdvert = [&] { return advertJustShown; };
    FireBaseController::adHooks.reloadAdverts = [&] { ++reloads; };
    FireBaseController* controller = world.StartController(servicestest::Web(server.Url()));
    ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller));

    controller->OnApplicationFocus(true);  // the first focus change of the run only marks the start
    EXPECT_TRUE(FireBaseController::isStarted);
    controller->OnApplicationFocus(false);
    controller->OnApplicationFocus(true);
    ASSERT_TRUE(ServicesWorld::RunUntilSettled(controller, 2));
    // The value 2 comes from the second answer, so returning to the foreground not only fetched
    // again but also applied the result.
    EXPECT_EQ(FireBaseController::game_play_move_plus_value, 2);
    EXPECT_EQ(reloads, 1);

    // Closing an advert also looks like a return to the foreground. This round neither fetches nor
    // reloads, although the network is still up; it is cut off just afterwards, so the advert
    // alone is the reason.
    advertJustShown = true;
    controller->OnApplicationFocus(false);
    controller->OnApplicationFocus(true);
    engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
    advertJustShown = false;
    controller->OnApplicationFocus(false);
    controller->OnApplicationFocus(true);  // offline: the adverts reload, nothing is fetched
    // Gives a fetch started by mistake some frames to show itself before the counts are read.
    engine::Runtime::RunFrames(10);
    EXPECT_EQ(server.RequestCount(), 2u);
    // One reload from the online return and one from the offline return; the return after an
    // advert added none.
    EXPECT_EQ(reloads, 2);
}

TEST_F(RemoteConfigFetchTest, StoppingTheGameMidFetchDropsTheResultWithoutWaitingForTheServer) {
    LoopbackHttpServer server([](const test::HttpExchange&) { return CannedResponse{200, kGoodDocument, {}, 60000}; });
    // The time limit is as long as the server's delay of 60000 ms, so the transfer cannot end
    // early by timing out; stopping the controller has to end it.
    FireBaseController* controller = world.StartController(servicestest::Web(server.Url()), {2000, 60000, 4096});
    ASSERT_TRUE(ServicesWorld::RunUntil([&] { return server.RequestCount() == 1; }));
    EXPECT_TRUE(controller->Fetching());
    world.StopController();  // joins the worker: it must give up at once, not after a minute
    // Runs whatever the worker may still have handed over. The field stays at 16, so no result
    // arrives after the controller has stopped.
    engine::MainThreadQueue::Main().Drain();
    EXPECT_EQ(FireBaseController::game_play_seconds_each_intertitial_ads_value, 16);
}

}  // namespace
