/*
 * Decides between GPU and software drawing. An environment override is tried first, then a cheap
 * look for a GPU device, and last the name reported by a real OpenGL context, with CPU
 * implementations counted as software.
 */
#include "engine/backend/sdl/WindowRendererChoice.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// Linux exposes GPUs as render nodes; elsewhere assume there is one and ask OpenGL.
bool MayHaveGpu() {
#if defined(__linux__)
    std::error_code ec;
    // If the directory cannot be opened, the error code form yields an empty range and the answer
    // is false.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        // A prefix test: renderD128 matches, card0 does not.
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
#else
    return true;
#endif
}

// The OpenGL renderer's name, from a context on a hidden window; empty if there is none.
std::string OpenGlRendererName() {
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!probe) return {};
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned);
        // Creating the context also made it current, which the lookup and the call to glGetString
        // depend on.
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
        // Copied while the context lives, because the text belongs to OpenGL.
        if (text) name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}
}  // namespace

bool IsSoftwareOpenGl(std::string_view name) {
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"}) {
        // A case-sensitive search anywhere in the name, so version details around it do not
        // matter.
        if (name.find(cpu) != std::string_view::npos) return true;
    }
    return false;
}

WindowRenderer ChooseWindowRenderer() {
    // A valid override returns before any probing; another value only logs a warning and falls
    // through to detection.
    if (const char* forced = std::getenv("HEXPOP_RENDERER")) {
        std::string_view value = forced;
        if (value == "gpu") return WindowRenderer::Gpu;
        if (value == "software") return WindowRenderer::Software;
        Log::Warning("HEXPOP_RENDERER must be \"gpu\" or \"software\", not \"" + std::string(value) +
                     "\"; choosing by the machine");
    }
    // Skips creating an OpenGL window and context when no render node was found.
    if (!MayHaveGpu()) return WindowRenderer::Software;
    std::string name = OpenGlRendererName();
    if (name.empty() || IsSoftwareOpenGl(name)) {
        Log::Info("No GPU (OpenGL: " + (name.empty() ? std::string("none") : name) + "); drawing in software");
        return WindowRenderer::Software;
    }
    return WindowRenderer::Gpu;
}

}  // namespace engine
