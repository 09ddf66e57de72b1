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

    // A setting, not a probe: ViaLocalArea, or NotReachable when the environment
    // variable HEXPOP_OFFLINE is set to anything but "" or "0".
    static NetworkReachability Reachability();
    static void SetReachability(NetworkReachability value);  // for tests and --offline

    // Starts the desktop's URL opener directly (no shell) and does not wait for it.
    // Only absolute http:// and https:// addresses are accepted. Returns false for any
    // other address or if the opener could not be started.
    static bool OpenURL(std::string_view url);
    // The program OpenURL starts, looked up on PATH unless it contains a '/'.
    // Empty restores "xdg-open". Tests point it at a recorder.
    static void SetURLOpener(std::string program);

    // Asks the frame loop to stop after the current frame. Safe from any thread.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();

    static std::string AppVersion();

    // Fills the display with the window or gives it back its place (F11 does the same).
    // The window applies it on its next event pump; without a window it is remembered only.
    static void SetFullscreen(bool on);
    static bool Fullscreen();
    // The window's side: a request not yet applied, and the state it is in now.
    static bool TakeFullscreenRequest(bool& on);
    static void PublishFullscreen(bool on);

    static constexpr int64_t kTicksPerSecond = 10'000'000;
};

}  // namespace engine
