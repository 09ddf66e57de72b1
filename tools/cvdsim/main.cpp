// cvdsim: shows a screenshot as people with the common colour-vision deficiencies see it.
//   cvdsim <picture.png> <output folder>
// writes <output>/<name>_protanopia.png, _deuteranopia.png and _tritanopia.png.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "tools/cvdsim/ColourVision.h"

namespace {

// Works on a converted copy, so the loaded picture stays untouched for the next deficiency.
// Returns false when the copy cannot be made or the PNG cannot be saved.
bool WriteSimulation(SDL_Surface* picture, cvdsim::Deficiency d, const std::filesystem::path& file) {
    SDL_Surface* out = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!out) return false;
    for (int y = 0; y < out->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found with byte arithmetic
        // before the cast to pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < out->w; ++x) {
            uint32_t p = row[x];
            cvdsim::Rgb8 seen = cvdsim::Simulate(d, {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                                     static_cast<uint8_t>(p)});
            // Alpha is carried over as it was; only the colour bits are replaced.
            row[x] = (p & 0xFF000000u) | (uint32_t{seen.r} << 16) | (uint32_t{seen.g} << 8) | seen.b;
        }
    }
    bool ok = IMG_SavePNG(out, file.string().c_str()) == 0;
    SDL_FreeSurface(out);
    return ok;
}

}  // namespace

// Returns 2 for a wrong command line or an unreadable picture, and 1 when at least one result
// could not be written.
int main(int argc, char** argv) {
    if (argc != 3) {
        engine::Log::Error("usage: cvdsim <picture.png> <output folder>");
        return 2;
    }
    std::filesystem::path input = argv[1], folder = argv[2];
    SDL_Surface* picture = IMG_Load(input.string().c_str());
    if (!picture) {
        engine::Log::Error("cvdsim: cannot read " + input.string() + " (" + IMG_GetError() + ")");
        return 2;
    }
    std::error_code ec;
    // An error here is not reported by itself; it shows when the files cannot be saved.
    std::filesystem::create_directories(folder, ec);
    int status = 0;
    for (cvdsim::Deficiency d : cvdsim::kDeficiencies) {
        auto file = folder / (input.stem().string() + "_" + std::string(cvdsim::Name(d)) + ".png");
        // A failed write is remembered, but the remaining deficiencies are still tried.
        if (!WriteSimulation(picture, d, file)) {
            engine::Log::Error("cvdsim: cannot write " + file.string());
            status = 1;
        } else {
            engine::Log::Info("cvdsim: wrote " + file.string());
        }
    }
    SDL_FreeSurface(picture);
    return status;
}
