// The outbox under SIGKILL: a child process records events while its sender posts them
// to an endpoint here; the child is killed mid-way, and a later run sends the rest.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "services/Analytics.h"
#include "services/AnalyticsOutbox.h"
#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/LoopbackHttpServer.h"
#include "tests/services/ServicesTestSupport.h"

using namespace hexpop;
using servicestest::ServicesWorld;
using test::CannedResponse;
using test::LoopbackHttpServer;

namespace {

struct Seen {
    std::map<int, std::set<std::string>> idsByIndex;  // index -> the distinct event ids carrying it
    int copies = 0;                                    // events received, repeats included
};

void Collect(const std::string& body, Seen& seen) {
    nlohmann::json events = nlohmann::json::parse(body, nullptr, false);
    if (!events.is_array()) return;
    for (const auto& event : events) {
        if (event.value("name", "") != "kill_test") continue;
        seen.idsByIndex[event["params"]["index"].get<int>()].insert(event["event_id"].get<std::string>());
        ++seen.copies;
    }
}

TEST(AnalyticsSendKill, NoRecordedEventIsLostOrRecordedTwiceWhenTheGameIsKilledMidSend) {
    ServicesWorld world;
    // Slow acknowledgements, so the kill lands while a batch is on its way.
    LoopbackHttpServer server([](const test::HttpExchange&) { return CannedResponse{200, "", {}, 30}; });
    const int killAfter = 60;
    ServicesWorld::Fresh();  // the child owns the profile while it runs
    test::KilledRun run =
        test::RunAndKill("analytics_writer_main", {world.dir.Path().string(), server.Url(), "100000"}, killAfter);
    ASSERT_TRUE(run.killed);
    ASSERT_GE(run.lines.size(), static_cast<size_t>(killAfter));
    ASSERT_GE(server.RequestCount(), 1u) << "the child sent nothing before it was killed";

    // What survived in the outbox: each event once.
    {
        auto outbox = AnalyticsOutbox::Open(world.dir / AnalyticsOutbox::kFileName, false);
        ASSERT_TRUE(outbox);
        std::set<int> indexes;
        for (const auto& entry : outbox->Oldest(1000000)) {
            nlohmann::json event = nlohmann::json::parse(entry.body);
            EXPECT_TRUE(indexes.insert(event["params"]["index"].get<int>()).second) << entry.body;
        }
    }

    // The next run sends what is left.
    world.OpenStore();
    AnalyticsSenderSettings settings;
    settings.firstRetrySeconds = 0.05;
    ASSERT_TRUE(Analytics::Connect(world.dir / AnalyticsOutbox::kFileName, server.Url(), settings));
    ASSERT_TRUE(ServicesWorld::RunUntil(
        [&] { return AnalyticsOutbox::Open(world.dir / AnalyticsOutbox::kFileName, false)->Count() == 0; }));
    Analytics::Disconnect();

    Seen seen;
    for (const auto& request : server.Requests()) Collect(request.body, seen);
    for (long i = 0; i < static_cast<long>(run.lines.size()); ++i) {
        ASSERT_TRUE(seen.idsByIndex.count(static_cast<int>(i))) << "event " << i << " was lost";
        // A batch cut off by the kill may arrive twice, but as the same event.
        EXPECT_EQ(seen.idsByIndex[static_cast<int>(i)].size(), 1u) << "event " << i << " was recorded twice";
    }
    // At most the one batch in flight is repeated.
    EXPECT_LE(seen.copies - static_cast<int>(seen.idsByIndex.size()), 7);
}

}  // namespace
