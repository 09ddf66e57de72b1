#pragma once
#include <string_view>

namespace engine {

enum class WindowRenderer { Gpu, Software };

// How the window is drawn: by the GPU when the machine has one, otherwise by our own software
// rasteriser (an OpenGL that runs on the CPU costs far more for the same frame). The
// environment variable HEXPOP_RENDERER ("gpu" or "software") overrides the choice. Needs
// SDL's video subsystem.
WindowRenderer ChooseWindowRenderer();

// Whether an OpenGL renderer name ("llvmpipe (LLVM 15.0.6, 256 bits)") is a CPU one.
bool IsSoftwareOpenGl(std::string_view rendererName);

}  // namespace engine
