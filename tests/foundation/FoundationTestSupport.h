#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "foundation/StaticState.h"

namespace foundationtest {

// Collects every log line while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::Log::SetSink(std::move(previous_)); }

    bool Contains(std::string_view part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    int Count(std::string_view part) const {
        int n = 0;
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }

    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

// A fresh process as far as the game can tell: static holders at their start values,
// an empty in-memory store, a fixed seed, the real resources and the real clock.
struct FreshGame {
    FreshGame() { Restore(); }
    ~FreshGame() { Restore(); }
    static void Restore() {
        hexpop::ResetAllStaticState();
        engine::Prefs::Use(std::make_unique<engine::MemoryPrefsStore>());
        engine::Random::InitState(1);
        engine::Device::SetClock(nullptr);
        engine::Resources::SetRoot(HEXPOP_SOURCE_RESOURCES);
    }
};

// A wall clock the test moves by hand.
struct ManualClock {
    int64_t now = 0;
    ManualClock() {
        engine::Device::SetClock([this] { return now; });
    }
    ~ManualClock() { engine::Device::SetClock(nullptr); }
};

}  // namespace foundationtest
