/*
 * Saves sprites as PNG files and gathers the facts the manifest needs about them. Add builds the
 * relative path, refuses a repeated one, makes the folder, saves the picture and only then records
 * an entry, so the manifest lists just the files that were saved. A failed Add sets failed_, which
 * is never cleared, so a caller may ignore single results and ask Failed at the end. WriteManifest
 * comes after the last Add and reports its own failure only through its return value.
 */
#include "tools/artgen/SpriteOutput.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/raster/PngFile.h"

namespace artgen {

SpriteOutput::SpriteOutput(std::filesystem::path resourcesRoot, const std::string& tree)
    : spritesDir_(std::move(resourcesRoot) / tree) {}

bool SpriteOutput::Add(const SpriteInfo& info, const engine::raster::Canvas& canvas) {
    std::string file = info.folder.empty() ? info.name + ".png" : info.folder + "/" + info.name + ".png";
    // A second sprite with the same path would overwrite the first PNG and be listed twice.
    for (const Entry& e : entries_) {
        if (e.file == file) {
            engine::Log::Error("Sprite drawn twice: " + file);
            failed_ = true;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories((spritesDir_ / file).parent_path(), ec);
    if (ec) {
        engine::Log::Error("Cannot create folder for " + (spritesDir_ / file).string() + ": " + ec.message());
        failed_ = true;
        return false;
    }
    if (!engine::raster::PngFile::Save(canvas, spritesDir_ / file)) {
        failed_ = true;
        return false;
    }
    entries_.push_back({info, file, canvas.Width(), canvas.Height()});
    return true;
}

bool SpriteOutput::WriteManifest() const {
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    for (const Entry& e : entries_) {
        nlohmann::ordered_json s;
        s["name"] = e.info.name;
        s["file"] = e.file;
        s["width"] = e.width;
        s["height"] = e.height;
        // Four decimals are far finer than a pixel and keep float noise out of the file.
        auto tidy = [](float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; };
        // For example, 0.36f widened to double is about 0.360000014; it is scaled and rounded to
        // 3600, then divided back to 0.36.
        s["pivot"] = {tidy(e.info.pivotX), tidy(e.info.pivotY)};
        s["pixelsPerUnit"] = e.info.pixelsPerUnit;
        if (e.info.border) {
            s["border"] = {e.info.border->left, e.info.border->bottom, e.info.border->right, e.info.border->top};
        }
        sprites.push_back(std::move(s));
    }
    nlohmann::ordered_json manifest;
    manifest["pivotOrigin"] = "bottom-left";
    manifest["sprites"] = std::move(sprites);

    std::filesystem::path path = spritesDir_ / "manifest.json";
    std::ofstream out(path, std::ios::trunc);
    out << manifest.dump(2) << '\n';
    // A file that could not be opened is caught here too, since writing to it leaves the stream in
    // a failed state.
    if (!out) {
        engine::Log::Error("Sprite manifest not written: " + path.string());
        return false;
    }
    return true;
}

}  // namespace artgen
