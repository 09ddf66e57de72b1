#pragma once
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "engine/storage/MemoryPrefsStore.h"
#include "engine/storage/Prefs.h"
#include "foundation/MapLoader.h"
#include "foundation/StaticState.h"
#include "tests/helpers/LogCapture.h"

namespace foundationtest {

// A level file under tests/fixtures/levels/ (path without ".json"), read by the real
// loader; `name` is what its messages call it.
inline std::optional<hexpop::MapData> LoadLevelFixture(const std::string& path, const std::string& name,
                                                       std::string* error) {
    const std::string file = std::string(HEXPOP_FIXTURES) + "/levels/" + path + ".json";
    std::ifstream in(file);
    if (!in) {
        if (error) *error = "missing fixture " + file;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return hexpop::MapLoader::ParseMap(text.str(), name, error);
}

// The shared log capture, with look-ups over every level.
class LogCapture : public test::LogCapture {
public:
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    int Count(std::string_view part) const {
        int n = 0;
        for (const auto* list : {&infos, &problems})
            for (const auto& line : *list)
                if (line.find(part) != std::string::npos) ++n;
        return n;
    }
    bool Empty() const { return infos.empty() && problems.empty(); }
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
