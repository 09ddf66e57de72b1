// What recording one analytics event costs the frame (a synced outbox write), on an
// outbox with room and on a full one (the oldest event is dropped on every write), and
// what reading a remote-configuration document costs the main thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "services/Analytics.h"
#include "services/AnalyticsOutbox.h"
#include "services/RemoteConfigDocument.h"

namespace {

// The process ID keeps two runs at the same time out of each other's folder, and remove_all clears
// what an earlier call left, so every call begins with an empty folder.
std::filesystem::path FreshFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_LogEventIntoTheOutbox(benchmark::State& state) {
    auto folder = FreshFolder("hexpop-analytics-bench");
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
    // SetSink hands back the sink it replaces; it is put back at the end so that later benchmarks
    // log as before.
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    hexpop::Analytics::Connect(folder / hexpop::AnalyticsOutbox::kFileName, std::nullopt);
    int level = 0;
    for (auto _ : state) hexpop::Analytics::LogEvent("game_scene_play", "level", ++level);
    // Disconnect comes before remove_all because the outbox file lives in that folder.
    hexpop::Analytics::Disconnect();
    engine::Log::SetSink(quiet);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LogEventIntoTheOutbox)->Unit(benchmark::kMillisecond);

void BM_AppendToAFullOutbox(benchmark::State& state) {
    auto folder = FreshFolder("hexpop-analytics-bench-full");
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    auto outbox = hexpop::AnalyticsOutbox::Open(folder / hexpop::AnalyticsOutbox::kFileName, true);
    const std::string body = R"({"event_id":"0123456789abcdef0123456789abcdef","name":"game_scene_play","params":{"level":7}})";
    // Filled to kCapacity outside the timed loop, so the first timed Append already meets a full
    // outbox.
    for (size_t i = 0; i < hexpop::AnalyticsOutbox::kCapacity; ++i) outbox->Append(body);
    for (auto _ : state) outbox->Append(body);
    // Lets go of the outbox before its folder is deleted.
    outbox.reset();
    engine::Log::SetSink(quiet);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AppendToAFullOutbox)->Unit(benchmark::kMillisecond);

void BM_ParseRemoteDocument(benchmark::State& state) {
    // Mixes quoted and bare values (\"16\" beside 4, \"true\" beside true), so the parser meets
    // both forms.
    const std::string document = R"({"display_banner_ads": "true", "game_play_seconds_each_intertitial_ads": "16",
        "game_play_level_display_intertitial_ads": 4, "latest_app_version": "1.10", "notify_day_content": "We miss you!",
        "list_big_ads": "a,b,c", "home_ads_ratio": 20, "enable_localization": true})";
    // The text is built once above, so only parsing is timed; DoNotOptimize keeps the compiler
    // from dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(hexpop::RemoteConfigDocument::Parse(document));
}
BENCHMARK(BM_ParseRemoteDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
