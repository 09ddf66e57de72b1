#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/FramePacer.h"
#include "engine/backend/RenderBackend.h"

namespace engine {

enum class BackendMode { Window, Offscreen, Headless };

struct PlatformSettings {
    BackendMode mode = BackendMode::Window;
    // The game's screen in pixels (the offscreen picture's size; the window's letterboxed screen).
    int screenWidth = 720;
    int screenHeight = 1280;
    // Initial window size in points; 0 fits the display.
    int windowWidth = 0;
    int windowHeight = 0;
    std::string title = "Hexpop";
};

struct SceneRunSettings {
    PlatformSettings platform;
    std::string scene;
    // Frames to run; 0 runs a window until it is closed (and 120 frames otherwise).
    int frames = 0;
    std::optional<std::filesystem::path> screenshot;
};

// Owns the backend of the run and plugs it into the frame loop: window events are pumped
// before input is polled, and every frame is rendered at the Render phase. One at a time.
class Platform {
public:
    // nullptr (and a log line) if the backend cannot start, e.g. a window without a display.
    static std::unique_ptr<Platform> Open(const PlatformSettings& settings);
    // Plugs in a backend made elsewhere (a stand-in window in tests); nullptr if one is open.
    static std::unique_ptr<Platform> Adopt(BackendMode mode, std::unique_ptr<RenderBackend> backend);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    BackendMode mode() const { return mode_; }
    RenderBackend& backend() { return *backend_; }

    // One frame: real elapsed time in a window (held to Time::targetFrameRate), exactly 1/60 s
    // otherwise. A paused window (minimised, hidden, unfocused) runs no frame: it sleeps until
    // an event comes, and the game's clocks stand still meanwhile. True if a frame ran.
    bool RunFrame();
    // The last frame as PNG. A window must have been told before that frame (KeepNextFrame).
    bool SaveScreenshot(const std::filesystem::path& file);

    // Runs frames until `frameLimit` (<= 0: until the window closes), a quit request, or
    // `stop` says so; keeps the last frame and writes it when a screenshot is asked for.
    // Returns 0, or 1 when the screenshot could not be written.
    int RunFrames(int frameLimit, const std::optional<std::filesystem::path>& screenshot,
                  const std::function<bool()>& stop = {});

    // Opens a backend, loads a registered scene, runs it, writes the screenshot of the last
    // frame, unloads everything. Returns the process exit status (0 ok, 1 failure).
    static int RunScene(const SceneRunSettings& settings);

    // A window frame then advances the clock by exactly the headless step while still held
    // to real time: a replayed or recorded game runs frame for frame as it does headless.
    void SetFixedStep(bool fixed) { fixedStep_ = fixed; }

    static constexpr int kDefaultFrames = 120;
    // The longest sleep of a paused window before it looks again.
    static constexpr int kPausedWaitMs = 250;
    // A window whose game is stopped (time scale 0, a pause popup) and untouched for this
    // long runs at kIdleFrameRate until the next input.
    static constexpr double kIdleAfterSeconds = 2.0;
    static constexpr int kIdleFrameRate = 10;
    // A display this many Hz above the target rate still counts as holding it (59.94 vs 60).
    static constexpr int kRateTolerance = 2;

private:
    Platform(BackendMode mode, std::unique_ptr<RenderBackend> backend);

    BackendMode mode_;
    std::unique_ptr<RenderBackend> backend_;
    bool fixedStep_ = false;
    bool audioSuspended_ = false;
    bool Idle() const;
    int pumpHook_ = 0;
    int renderHook_ = 0;
    FramePacer pacer_;
    std::optional<FramePacer::Clock::time_point> lastFrame_;
    // For the frame rate logged when a window closes.
    FramePacer::Clock::time_point opened_ = FramePacer::Clock::now();
    int framesRun_ = 0;
};

}  // namespace engine
