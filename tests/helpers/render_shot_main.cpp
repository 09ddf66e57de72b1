// Runs a registered scene with a backend and writes a screenshot of the last frame.
//   render_shot_main [--offscreen | --window | --headless] [--scene NAME] [--frames N]
//                    [--screenshot FILE] [--size WxH] [--window-size WxH]
//                    [--click X,Y [--click-frame F]]
// --click presses and releases at a screen point (pixels, y up) through the real window:
// xdotool moves the X pointer there and clicks, and the game sees it as any mouse click.
#include <SDL.h>
#include <SDL_syswm.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Platform.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "scenes/ShowcaseScene.h"

extern char** environ;

namespace {

bool ParsePair(const char* text, char sep, int& a, int& b) {
    return std::sscanf(text, sep == 'x' ? "%dx%d" : "%d,%d", &a, &b) == 2;
}

int Usage() {
    std::fputs("usage: render_shot_main [--offscreen|--window|--headless] [--scene NAME] [--frames N]\n"
               "       [--screenshot FILE] [--size WxH] [--window-size WxH] [--click X,Y [--click-frame F]]\n",
               stderr);
    return 2;
}

// xdotool, started directly (no shell), clicking inside our own window.
bool ClickWithXdotool(engine::SdlWindowBackend& window, int screenX, int screenY) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window.window(), &info) || info.subsystem != SDL_SYSWM_X11) {
        engine::Log::Error("Clicking needs an X11 window");
        return false;
    }
    engine::Vector2 at = window.letterbox().ScreenToWindow({static_cast<float>(screenX), static_cast<float>(screenY)});
    std::vector<std::string> args{"xdotool",      "mousemove",
                                  "--window",     std::to_string(static_cast<unsigned long>(info.info.x11.window)),
                                  std::to_string(static_cast<int>(at.x)), std::to_string(static_cast<int>(at.y)),
                                  "click",        "1"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) {
        engine::Log::Error("xdotool could not be started");
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::SceneRunSettings run;
    run.scene = showcase::kSceneName;
    run.frames = 120;
    run.platform.mode = engine::BackendMode::Offscreen;
    std::optional<std::pair<int, int>> click;
    int clickFrame = -1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--offscreen") run.platform.mode = engine::BackendMode::Offscreen;
        else if (a == "--window") run.platform.mode = engine::BackendMode::Window;
        else if (a == "--headless") run.platform.mode = engine::BackendMode::Headless;
        else if (a == "--scene" && (v = next())) run.scene = v;
        else if (a == "--frames" && (v = next())) run.frames = std::atoi(v);
        else if (a == "--screenshot" && (v = next())) run.screenshot = v;
        else if (a == "--size" && (v = next()) && ParsePair(v, 'x', run.platform.screenWidth, run.platform.screenHeight)) {}
        else if (a == "--window-size" && (v = next()) &&
                 ParsePair(v, 'x', run.platform.windowWidth, run.platform.windowHeight)) {}
        else if (a == "--click" && (v = next())) {
            int x = 0, y = 0;
            if (!ParsePair(v, ',', x, y)) return Usage();
            click = std::make_pair(x, y);
        } else if (a == "--click-frame" && (v = next())) clickFrame = std::atoi(v);
        else return Usage();
    }
    showcase::RegisterShowcaseScene();
    if (!click) {
        int status = engine::Platform::RunScene(run);
        SDL_Quit();  // also lets go of the desktop bus connection the window opened
        return status;
    }

    // With a click: the same run, with xdotool clicking part-way through.
    if (run.platform.mode != engine::BackendMode::Window) {
        std::fputs("--click needs --window\n", stderr);
        return 2;
    }
    if (!engine::SceneManager::IsRegistered(run.scene)) return 1;
    auto platform = engine::Platform::Open(run.platform);
    if (!platform) return 1;
    auto* window = dynamic_cast<engine::SdlWindowBackend*>(&platform->backend());
    engine::SceneManager::LoadScene(run.scene);
    if (clickFrame < 0) clickFrame = run.frames / 2;
    bool clicked = false;
    for (int i = 0; i < run.frames && !engine::Device::QuitRequested(); ++i) {
        if (i == clickFrame) clicked = ClickWithXdotool(*window, click->first, click->second);
        if (i == run.frames - 1) platform->backend().KeepNextFrame();
        platform->RunFrame();
    }
    int status = clicked ? 0 : 1;
    if (run.screenshot && !platform->SaveScreenshot(*run.screenshot)) status = 1;
    engine::Runtime::Reset();
    platform.reset();
    SDL_Quit();
    return status;
}
