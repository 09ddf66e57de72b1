#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

// Device services: wall clock, network, browser, quit, app version.
class Device {
public:
    // 100 ns ticks since 0001-01-01 00:00 of the local wall clock.
    static int64_t NowTicks();
    // Tests and bots move the clock by hand; nullptr restores the real one.
    static void SetClock(std::function<int64_t()> clock);

    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability value);  // for tests and --offline

    // Starts the desktop's URL opener directly (no shell). Returns false if it could not start.
    static bool OpenURL(std::string_view url);

    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();

    static std::string AppVersion();

    static constexpr int64_t kTicksPerSecond = 10'000'000;
};

}  // namespace engine
