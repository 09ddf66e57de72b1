/*
 * Refuses each screenshot request: the path is logged with a hint, and false lets
 * Platform::RunFrames return 1.
 */
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Log.h"

namespace engine {

bool HeadlessBackend::SaveScreenshot(const std::filesystem::path& file) {
    Log::Error("Headless runs draw nothing; no screenshot written to " + file.string() + " (use --offscreen)");
    return false;
}

}  // namespace engine
