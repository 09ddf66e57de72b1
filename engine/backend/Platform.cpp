#include "engine/backend/Platform.h"

#include <chrono>
#include <cstdio>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/EngineModules.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
bool g_open = false;

std::unique_ptr<RenderBackend> MakeBackend(const PlatformSettings& s) {
    switch (s.mode) {
        case BackendMode::Window: {
            WindowSettings w;
            w.screenWidth = s.screenWidth;
            w.screenHeight = s.screenHeight;
            w.windowWidth = s.windowWidth;
            w.windowHeight = s.windowHeight;
            w.title = s.title;
            return SdlWindowBackend::Create(w);
        }
        case BackendMode::Offscreen:
            return OffscreenBackend::Create(s.screenWidth, s.screenHeight);
        case BackendMode::Headless:
            Screen::SetResolution(s.screenWidth, s.screenHeight);
            return std::make_unique<HeadlessBackend>();
    }
    return nullptr;
}
}  // namespace

std::unique_ptr<Platform> Platform::Open(const PlatformSettings& settings) {
    if (g_open) {
        Log::Error("A platform is already open");
        return nullptr;
    }
    auto backend = MakeBackend(settings);
    if (!backend) return nullptr;
    Input::SetScreenHeight(settings.screenHeight);
    return Adopt(settings.mode, std::move(backend));
}

std::unique_ptr<Platform> Platform::Adopt(BackendMode mode, std::unique_ptr<RenderBackend> backend) {
    if (g_open || !backend) {
        Log::Error(g_open ? "A platform is already open" : "No backend to run on");
        return nullptr;
    }
    // Only a window makes sound: pictures in memory and headless runs stay silent.
    AudioSystem::SetDeviceAllowed(mode == BackendMode::Window);
    return std::unique_ptr<Platform>(new Platform(mode, std::move(backend)));
}

Platform::Platform(BackendMode mode, std::unique_ptr<RenderBackend> backend)
    : mode_(mode), backend_(std::move(backend)) {
    g_open = true;
    // Events first, so this frame's input poll sees them; the engine modules add the poll
    // after (if they are installed already, events reach the game one frame later).
    pumpHook_ = Runtime::AddHook(Runtime::Phase::Input, [this] { backend_->PumpEvents(); });
    InstallEngineModules();
    renderHook_ = Runtime::AddHook(Runtime::Phase::Render, [this] { RenderSystem::RenderFrame(*backend_); });
}

Platform::~Platform() {
    if (mode_ == BackendMode::Window && framesRun_ > 0) {
        double seconds = std::chrono::duration<double>(FramePacer::Clock::now() - opened_).count();
        char line[96];
        std::snprintf(line, sizeof line, "Frame rate: %.1f fps (%d frames in %.1f s)", framesRun_ / seconds,
                      framesRun_, seconds);
        Log::Info(line);
    }
    Runtime::RemoveHook(pumpHook_);
    Runtime::RemoveHook(renderHook_);
    backend_.reset();
    g_open = false;
}

bool Platform::RunFrame() {
    if (mode_ != BackendMode::Window) {
        Runtime::Frame(Runtime::kHeadlessFrame);
        return true;
    }
    if (backend_->Paused()) {
        // Nobody is looking: the music and sounds wait with the game.
        if (!audioSuspended_) AudioSystem::SuspendAll(audioSuspended_ = true);
        backend_->WaitForEvents(kPausedWaitMs);
        backend_->PumpEvents();
        // The pause is no frame time: the first frame after it is a normal one.
        lastFrame_.reset();
        pacer_.Reset();
        return false;
    }
    if (audioSuspended_) AudioSystem::SuspendAll(audioSuspended_ = false);
    auto now = FramePacer::Clock::now();
    double delta = lastFrame_ ? std::chrono::duration<double>(now - *lastFrame_).count() : Runtime::kHeadlessFrame;
    lastFrame_ = now;
    Runtime::Frame(fixedStep_ ? Runtime::kHeadlessFrame : delta);
    ++framesRun_;
    // Vsync at no more than the target rate holds the frames already; sleeping on top of it
    // would drift against the display and now and then miss a refresh.
    if (Idle()) {
        // A stopped game that nobody touches needs only a few frames a second; any
        // input wakes the wait at once.
        backend_->WaitForEvents(1000 / kIdleFrameRate);
        pacer_.Reset();
        return true;
    }
    int target = Time::targetFrameRate();
    int display = backend_->DisplayPacedRate();
    if (display > 0 && (target <= 0 || display <= target + kRateTolerance)) {
        pacer_.Reset();
    } else {
        pacer_.Wait(target);
    }
    return true;
}

bool Platform::Idle() const {
    return Time::timeScale() == 0.0f && backend_->SecondsSinceInput() >= kIdleAfterSeconds;
}

bool Platform::SaveScreenshot(const std::filesystem::path& file) { return backend_->SaveScreenshot(file); }

int Platform::RunFrames(int frameLimit, const std::optional<std::filesystem::path>& screenshot,
                        const std::function<bool()>& stop) {
    bool kept = false;
    for (int frame = 0; frameLimit <= 0 || frame < frameLimit;) {
        if (Device::QuitRequested()) break;
        kept = screenshot && frame == frameLimit - 1;
        if (kept) backend().KeepNextFrame();
        if (!RunFrame()) continue;  // paused: not a frame
        ++frame;
        if (stop && stop()) break;
    }
    if (!screenshot) return 0;
    if (!kept) {  // stopped before the last budgeted frame: draw one more to keep
        backend().KeepNextFrame();
        while (!RunFrame() && !Device::QuitRequested()) {
        }
    }
    return SaveScreenshot(*screenshot) ? 0 : 1;
}

int Platform::RunScene(const SceneRunSettings& settings) {
    if (!SceneManager::IsRegistered(settings.scene)) {
        Log::Error("No scene named '" + settings.scene + "'");
        return 1;
    }
    auto platform = Open(settings.platform);
    if (!platform) return 1;
    SceneManager::LoadScene(settings.scene);
    bool untilClosed = settings.frames <= 0 && settings.platform.mode == BackendMode::Window;
    int frames = untilClosed ? 0 : (settings.frames > 0 ? settings.frames : kDefaultFrames);
    int status = platform->RunFrames(frames, settings.screenshot);
    Runtime::Reset();
    return status;
}

}  // namespace engine
