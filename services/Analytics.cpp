/*
 * Takes events from the game, writes each to the log and, while connected and enabled, stores it
 * as JSON in the outbox and wakes the sender. The LogEvent overloads all end in the one that takes
 * a parameter list, which logs first and then calls Record. One Connection holds the outbox and
 * the optional sender; Connect replaces it and Disconnect drops it. The player's setting and the
 * install id live in Prefs, so they outlast any connection.
 */
#include "services/Analytics.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"

namespace hexpop {
namespace {

// Members are destroyed in reverse order, so the sender goes before the outbox is closed. Keep the
// outbox declared first.
struct Connection {
    std::unique_ptr<AnalyticsOutbox> outbox;
    std::unique_ptr<AnalyticsSender> sender;
    std::optional<std::string> endpoint;
    AnalyticsSenderSettings senderSettings;
};

// Returned by reference so that Connect and Disconnect can replace it; null means not connected.
std::unique_ptr<Connection>& Current() {
    static std::unique_ptr<Connection> connection;
    return connection;
}

// 128 random bits as hex, from the system's source: ids must not follow the game's
// seeded random numbers, and drawing them must not move those numbers either.
std::string RandomId() {
    static std::random_device device;
    char text[33];
    // Each round writes 8 digits and a terminator, and the next round overwrites that terminator.
    // The last one starts at 24 and ends at index 32, which fills the 33 bytes exactly.
    for (int i = 0; i < 4; ++i) std::snprintf(text + 8 * i, 9, "%08x", static_cast<unsigned>(device()));
    return text;
}

// For the log line only. A float gets six decimals, so 0.5 reads "0.500000".
std::string ValueText(const std::variant<int, float, std::string>& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const float* real = std::get_if<float>(&value)) return std::to_string(*real);
    return std::get<std::string>(value);
}

// Keeps numbers as JSON numbers rather than text, unlike ValueText.
nlohmann::json ValueJson(const std::variant<int, float, std::string>& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const float* real = std::get_if<float>(&value)) return static_cast<double>(*real);
    return std::get<std::string>(value);
}

// Does nothing without an open outbox or when the setting is off, so no install id is made here
// for a player who has opted out.
void Record(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Connection* connection = Current().get();
    if (!connection || !connection->outbox || !Analytics::Enabled()) return;
    nlohmann::json event = {
        {"event_id", RandomId()},
        {"install_id", Analytics::InstallId()},
        {"name", std::string(name)},
        {"time_ticks", engine::Device::NowTicks()},
        {"params", nlohmann::json::object()},
    };
    // Parameters are keyed by name: if a name comes twice, the later value wins.
    for (const AnalyticsParameter& parameter : parameters) event["params"][parameter.name] = ValueJson(parameter.value);
    // Event names and texts come from the game; replace rather than throw on bad UTF-8.
    const std::string body = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The sender is woken only for an event that was really stored. Without a sender the event
    // just waits in the outbox.
    if (connection->outbox->Append(body) && connection->sender) connection->sender->Wake();
}

}  // namespace

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::string line = "Analytics: " + std::string(name);
    for (const AnalyticsParameter& parameter : parameters) line += " " + parameter.name + "=" + ValueText(parameter.value);
    engine::Log::Info(line);
    Record(name, parameters);
}

void Analytics::LogEvent(std::string_view name) { LogEvent(name, std::vector<AnalyticsParameter>{}); }

void Analytics::LogEvent(std::string_view name, std::string_view parameter, int value) {
    LogEvent(name, {{std::string(parameter), value}});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, float value) {
    LogEvent(name, {{std::string(parameter), value}});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    LogEvent(name, {{std::string(parameter), std::string(value)}});
}

bool Analytics::Connect(const std::filesystem::path& outboxFile, std::optional<std::string> endpoint,
                        AnalyticsSenderSettings senderSettings) {
    // The old connection closes first, without a flush. If the new outbox then fails to open, the
    // game is left disconnected.
    Disconnect();
    auto connection = std::make_unique<Connection>();
    connection->outbox = AnalyticsOutbox::Open(outboxFile, /*replaceBadFile=*/true);
    if (!connection->outbox) return false;
    connection->endpoint = std::move(endpoint);
    connection->senderSettings = std::move(senderSettings);
    connection->senderSettings.outboxFile = outboxFile;
    if (connection->endpoint) connection->senderSettings.endpoint = *connection->endpoint;
    if (!connection->endpoint) {
        engine::Log::Info("Analytics: no endpoint given (--analytics-endpoint); events stay in the outbox");
    }
    if (connection->endpoint) {
        // Started even when the setting is off, but paused, so that SetEnabled(true) can resume it
        // without a new Connect.
        connection->sender = AnalyticsSender::Start(connection->senderSettings, /*paused=*/!Enabled());
    }
    Current() = std::move(connection);
    return true;
}

void Analytics::Disconnect(double flushSeconds) {
    Connection* connection = Current().get();
    if (connection && connection->sender && connection->outbox && flushSeconds > 0 && Enabled()) {
        connection->sender->Wake();
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(flushSeconds);
        // Blocks the caller, looking every 10 ms whether the outbox is empty. With flushSeconds at
        // 0.5 that is about 50 looks at most. Count also gives 0 when it cannot read the table,
        // which ends the wait early.
        while (connection->outbox->Count() > 0 && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    Current().reset();
}

bool Analytics::Connected() { return Current() != nullptr; }

bool Analytics::Enabled() { return engine::Prefs::GetInt(kEnabledKey, 1) != 0; }

void Analytics::SetEnabled(bool enabled) {
    // Saved before the connection is looked at, so a choice made while disconnected still counts
    // at the next Connect.
    engine::Prefs::SetInt(kEnabledKey, enabled ? 1 : 0);
    Connection* connection = Current().get();
    if (!connection) return;
    // Pausing never waits for the worker, so the settings screen does not stall.
    if (connection->sender) connection->sender->SetPaused(!enabled);
    // The player said no: what was collected is not sent later either.
    if (!enabled && connection->outbox) connection->outbox->RemoveAll();
}

// Makes the id on first use and stores it; later calls return the same one for as long as the
// preference is kept.
std::string Analytics::InstallId() {
    std::string id = engine::Prefs::GetString(kInstallIdKey);
    if (id.empty()) {
        id = RandomId();
        engine::Prefs::SetString(kInstallIdKey, id);
    }
    return id;
}

std::string Analytics::ThreeDigits(int level) {
    char text[16];
    // The width pads but never cuts. The longest int takes 11 characters with its sign, so 16
    // bytes are enough.
    std::snprintf(text, sizeof text, "%03d", level);
    return text;
}

std::string Analytics::LevelName(int level) { return "level_" + ThreeDigits(level); }

// Both names are references to FireBaseController's fields, so this resets them there as well.
void Analytics::Reset() {
    game_play_level_logevent_name_value = 256;
    countPlay = 0;
}

}  // namespace hexpop
