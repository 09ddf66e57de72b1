// The real program with --config and --analytics-endpoint.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "services/AnalyticsOutbox.h"
#include "tests/helpers/ChildProcess.h"
#include "tests/helpers/LoopbackHttpServer.h"
#include "tests/helpers/TempDir.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

test::ProcessResult RunHexpop(const test::TempDir& dir, std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--frames", "20", "--seed", "3", "--data-dir",
                                     (dir / "data").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return test::RunProgram("hexpop", args);
}

TEST(OnlineServicesCommand, AConfigFileChangesATuningValueWithoutARebuild) {
    test::TempDir dir;
    servicestest::WriteFile(dir / "tuning.json", R"({"game_play_seconds_each_intertitial_ads": 45})");
    test::ProcessResult r = RunHexpop(dir, {"--config", (dir / "tuning.json").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("Fetch completed successfully!"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Remote value game_play_seconds_each_intertitial_ads: 16 -> 45"), std::string::npos);

    // The next launch without a source keeps the cached value.
    r = RunHexpop(dir, {});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("no source given"), std::string::npos);
    auto store = engine::SqlitePrefsStore::Open(dir / "data" / "prefs.sqlite");
    int32_t cached = 0;
    ASSERT_TRUE(store->GetInt("game_play_seconds_each_intertitial_ads", cached));
    EXPECT_EQ(cached, 45);
}

TEST(OnlineServicesCommand, EventsOfARunReachTheEndpoint) {
    test::TempDir dir;
    test::LoopbackHttpServer server([](const test::HttpExchange&) { return test::CannedResponse{200, ""}; });
    test::ProcessResult r = RunHexpop(dir, {"--level", "1", "--analytics-endpoint", server.Url("/collect")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::set<std::string> names;
    for (const auto& request : server.Requests()) {
        for (const auto& event : nlohmann::json::parse(request.body)) names.insert(event["name"].get<std::string>());
    }
    for (const char* name : {"app_loading", "game_scene_play", "game_scene_level", "play_each_session"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    EXPECT_EQ(hexpop::AnalyticsOutbox::Open(dir / "data" / hexpop::AnalyticsOutbox::kFileName, false)->Count(), 0u);
}

TEST(OnlineServicesCommand, ABadConfigDocumentIsLoggedAndTheGameRunsOn) {
    test::TempDir dir;
    servicestest::WriteFile(dir / "tuning.json", "{ this is not json");
    test::ProcessResult r = RunHexpop(dir, {"--config", (dir / "tuning.json").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("is refused: not valid JSON"), std::string::npos) << r.err;
}

}  // namespace
