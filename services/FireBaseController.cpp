/*
 * Fetches the remote tuning values, applies them to the static fields and caches them. Start and
 * each return to the foreground lead to FetchData, which either settles at once or starts the
 * fetcher, whose result comes back through OnFetched. Both routes end in SettleFetch, with a
 * document on success and null otherwise, and that sets the keys, writes the cache and schedules
 * the advert hook. The source and the last fetched values are static, so they outlive the
 * component.
 */
#include "services/FireBaseController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"
#include "engine/device/Device.h"
#include "foundation/PlayerData.h"
#include "services/Analytics.h"
#include "services/RemoteConfigCache.h"
#include "services/RemoteConfigKeys.h"
#include "services/TickText.h"

namespace hexpop {
namespace {

struct SourceSetting {
    RemoteConfigSource source;
    HttpLimits limits;
};

// A function-local static, made on first use, so the source can be set before any component
// exists.
SourceSetting& Setting() {
    static SourceSetting setting;
    return setting;
}

// A throttling server that names no wait is left alone this long; one that names a
// longer wait than a day is asked again after a day.
constexpr long kDefaultThrottleSeconds = 60;
constexpr long kMaxThrottleSeconds = 24 * 60 * 60;

// The values the last successful fetch of this run delivered.
RemoteValues& Activated() {
    static RemoteValues values;
    return values;
}

std::string Describe(const RemoteConfigSource& source) { return source.location; }

// Texts are quoted to set them apart from numbers and flags in the log: the number 16 prints as
// 16, the text 16 as "16".
std::string ValueText(const RemoteValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return "\"" + std::get<std::string>(value) + "\"";
}

}  // namespace

// Must run before Awake, which copies the limits into the fetcher; the source itself is read again
// at each fetch.
void FireBaseController::SetSource(RemoteConfigSource source, HttpLimits limits) {
    Setting() = {std::move(source), limits};
}

const RemoteConfigSource& FireBaseController::Source() { return Setting().source; }

void FireBaseController::Awake() {
    // A second instance stops here without a fetcher, and the Instance checks in the other methods
    // keep it idle.
    if (!engine::ClaimSingleton(this, Instance)) return;
    fetcher_ = std::make_unique<RemoteConfigFetcher>(Setting().limits);
}

void FireBaseController::OnDestroy() {
    if (Instance != this) return;
    fetcher_.reset();  // stops a fetch in flight; its result is dropped
    engine::ReleaseSingleton(this, Instance);
}

void FireBaseController::Start() {
    if (Instance != this) return;
    LogEvent("app_loading");
    // Written once and kept across runs; DailyRetentionCheck counts its days from this stamp, so
    // it has to exist first.
    if (PlayerData::GetString(FIRST_TIME_STAMP_KEY, "").empty()) {
        PlayerData::SetTicks(FIRST_TIME_STAMP_KEY, engine::Device::NowTicks());
    }
    DailyRetentionCheck();

    engine::Log::Info("InitRemoteConfig");
    // Has to be filled before FetchData, which without a source settles immediately and reads
    // these defaults.
    defaultConfig = RemoteConfigCache::RegisteredDefaults();
    FetchData();
}

bool FireBaseController::Fetching() const { return fetcher_ && fetcher_->Busy(); }

void FireBaseController::FetchData() {
    if (Instance != this || !fetcher_) return;
    const RemoteConfigSource& source = Setting().source;
    if (source.kind == RemoteConfigSource::Kind::None) {
        if (!noSourceLogged_) {
            noSourceLogged_ = true;
            engine::Log::Info("Remote configuration: no source given (--config FILE|URL); "
                              "the cached or default values apply");
        }
        SettleFetch(nullptr);
        return;
    }
    // Returns without settling, because the pending fetch will settle by itself; settling here too
    // would run the advert hook twice.
    if (fetcher_->Busy()) {
        engine::Log::Info("Latest Fetch call still pending.");
        return;
    }
    if (engine::Device::NowTicks() < throttledUntil_) {
        engine::Log::Info("Fetch throttled until " + TickText::Format(throttledUntil_));
        SettleFetch(nullptr);
        return;
    }
    // The callback holds a bare this; OnDestroy resets the fetcher so that no result reaches a
    // destroyed component.
    fetcher_->Start(source, [this](RemoteFetchResult result) { OnFetched(std::move(result)); });
}

void FireBaseController::OnFetched(RemoteFetchResult result) {
    const RemoteConfigSource& source = Setting().source;
    switch (result.outcome) {
        case RemoteFetchResult::Outcome::Canceled:
            engine::Log::Info("Fetch canceled.");
            SettleFetch(nullptr);
            return;
        case RemoteFetchResult::Outcome::Throttled: {
            // A negative wait means the server named none and becomes 60 seconds; 0 stays 0, and
            // 100000 is cut to 86400.
            const long wait = std::clamp(result.retryAfterSeconds < 0 ? kDefaultThrottleSeconds : result.retryAfterSeconds,
                                         0L, kMaxThrottleSeconds);
            throttledUntil_ = engine::Device::NowTicks() + wait * engine::Device::kTicksPerSecond;
            engine::Log::Warning("Fetch encountered an error.");
            engine::Log::Warning("Fetch throttled until " + TickText::Format(throttledUntil_));
            SettleFetch(nullptr);
            return;
        }
        case RemoteFetchResult::Outcome::Failed:
            engine::Log::Warning("Fetch encountered an error.");
            engine::Log::Warning("Remote configuration from " + Describe(source) + ": " + result.error);
            engine::Log::Warning("Fetch failed for unknown reason");
            SettleFetch(nullptr);
            return;
        case RemoteFetchResult::Outcome::Completed: break;
    }
    RemoteConfigDocument document = RemoteConfigDocument::Parse(result.body);
    // An unusable document is handled like a failed fetch: none of its values apply and the
    // earlier fetched ones stay.
    if (!document.usable) {
        engine::Log::Warning("Fetch encountered an error.");
        engine::Log::Warning("Remote configuration from " + Describe(source) + " is refused: " + document.error);
        engine::Log::Warning("Fetch failed for unknown reason");
        SettleFetch(nullptr);
        return;
    }
    engine::Log::Info("Fetch completed successfully!");
    if (!document.refused.empty()) {
        std::string list;
        for (const std::string& entry : document.refused) list += (list.empty() ? "" : ", ") + entry;
        engine::Log::Warning("Remote configuration from " + Describe(source) + ": kept the defaults of " +
                             std::to_string(document.refused.size()) + " refused values: " + list);
    }
    engine::Log::Info("Remote data loaded and ready (last fetch time " + TickText::Format(engine::Device::NowTicks()) +
                      ").");
    SettleFetch(&document);
}

void FireBaseController::SettleFetch(const RemoteConfigDocument* document) {
    // Replaces the whole set, so a key missing from the new document falls back to its default.
    // With a null document the values of the last good fetch stay in force.
    if (document) Activated() = document->values;
    // The fetched value wins, then the default; a key found in neither keeps its current value.
    // Changes are logged before Set, while the old value can still be read.
    for (const RemoteConfigKey& key : RemoteConfigKeys::All()) {
        const std::string name(key.name);
        if (auto fetched = Activated().find(name); fetched != Activated().end()) {
            // Said once per change, so a tuning run shows what the remote source changed.
            if (document && key.Current() != fetched->second) {
                engine::Log::Info("Remote value " + name + ": " + ValueText(key.Current()) + " -> " +
                                  ValueText(fetched->second));
            }
            key.Set(fetched->second);
        } else if (auto fallback = defaultConfig.find(name); fallback != defaultConfig.end()) {
            key.Set(fallback->second);
        }
    }
    // Comes after the loop, so that the cache receives the values just applied.
    RemoteConfigCache::WriteCurrentValues();
    // Reads the field set by the loop above, and runs only if this fetch delivered the key.
    if (document && document->values.count("latest_app_version")) CheckCurrentVersion();

    ++fetchesSettled_;
    StartCoroutine(AfterFetch());
    LogEvent("app_loading");
}

engine::Routine FireBaseController::AfterFetch() {
    co_await engine::WaitRealSeconds(kVideoRequestDelaySeconds);
    // Tested after the wait, so a hook set or removed in the meantime is respected.
    if (adHooks.afterFetch) adHooks.afterFetch();
}

void FireBaseController::OnApplicationFocus(bool hasFocus) {
    if (Instance != this) return;
    // The first focus change is only noted, since Start already makes the first fetch and
    // retention check.
    if (!isStarted) {
        isStarted = true;
        return;
    }
    if (hasFocus) {
        // Asked once and reused, so the fetch and the reload act on the same answer. Being offline
        // skips only the fetch.
        const bool justShown = adHooks.justShownAdvert && adHooks.justShownAdvert();
        if (!justShown && engine::Device::Reachability() != engine::NetworkReachability::NotReachable) FetchData();
        if (!justShown && adHooks.reloadAdverts) adHooks.reloadAdverts();
    }
    DailyRetentionCheck();
}

void FireBaseController::OnApplicationQuit() {
    if (Instance != this) return;
    LogEvent("play_each_session", "play_number", countPlay);
    LogEvent("play_each_session", "play_win_number", countPlayWin);
    LogEvent("play_each_session", "play_lose_number", countPlayLose);
}

void FireBaseController::ResetState() {
    RemoteConfigKeys::ResetToBuiltIn();
    // Otherwise the next settle, even a failed one, would bring the old fetched values back.
    Activated().clear();
    countPlay = countPlayWin = countPlayLose = 0;
    showUpdatePopup = false;
    isStarted = false;
    adHooks = {};
    Setting() = {};
}

}  // namespace hexpop
