// Child process for the analytics kill test: records events one by one through the real
// Analytics facade (outbox beside a real profile, sender running when an endpoint is
// given) and prints the index of each event whose LogEvent has returned, so the parent
// knows which events were recorded before it kills this process.
//
// usage: analytics_writer_main <data folder> <endpoint or -> <count>
//   event "kill_test" with int "index" = i
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SqlitePrefsStore.h"
#include "services/Analytics.h"
#include "services/AnalyticsOutbox.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <data folder> <endpoint or -> <count>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    auto store = engine::SqlitePrefsStore::Open(folder / "prefs.sqlite");
    if (!store) return 1;
    engine::Prefs::Use(std::move(store));
    const std::string endpoint = argv[2];
    hexpop::AnalyticsSenderSettings settings;
    settings.batchSize = 7;
    settings.firstRetrySeconds = 0.05;
    if (!hexpop::Analytics::Connect(folder / hexpop::AnalyticsOutbox::kFileName,
                                    endpoint == "-" ? std::nullopt : std::optional<std::string>(endpoint), settings)) {
        return 1;
    }
    const long count = std::strtol(argv[3], nullptr, 10);
    for (long i = 0; i < count; ++i) {
        hexpop::Analytics::LogEvent("kill_test", "index", static_cast<int>(i));
        std::printf("%ld\n", i);
        std::fflush(stdout);
    }
    hexpop::Analytics::Disconnect();
    return 0;
}
