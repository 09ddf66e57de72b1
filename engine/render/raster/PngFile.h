#pragma once
#include <filesystem>
#include <optional>

#include "engine/render/raster/Canvas.h"

namespace engine::raster {

// Canvas to and from PNG files (RGBA, 8 bits per channel) through SDL2_image.
class PngFile {
public:
    // Writes the canvas; false (and a log line with the path) on failure.
    static bool Save(const Canvas& canvas, const std::filesystem::path& path);
    // Reads any image SDL2_image understands; nullopt (and a log line) on failure.
    static std::optional<Canvas> Load(const std::filesystem::path& path);
};

}  // namespace engine::raster
