#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/raster/Canvas.h"

namespace artgen {

// Where a sprite sits in the world and how it stretches.
struct SpriteInfo {
    std::string name;    // file name without extension, e.g. "bubble_blue"
    std::string folder;  // sub-folder of Sprites/, e.g. "Bubbles"
    // Pivot as fractions of width and height measured from the bottom-left corner.
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    float pixelsPerUnit = 100.0f;
    // Nine-slice insets in pixels for stretchable interface art; the manifest lists them
    // as [left, bottom, right, top].
    struct Border {
        int left, bottom, right, top;
    };
    std::optional<Border> border;
};

// Writes each sprite as <root>/<tree>/<folder>/<name>.png and collects the
// manifest entries, written last as <tree>/manifest.json (the sprite library reads
// one manifest per top folder of the resources: Sprites/, Themes/).
class SpriteOutput {
public:
    explicit SpriteOutput(std::filesystem::path resourcesRoot, const std::string& tree = "Sprites");

    bool Add(const SpriteInfo& info, const engine::raster::Canvas& canvas);
    bool WriteManifest() const;
    bool Failed() const { return failed_; }
    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        SpriteInfo info;
        std::string file;
        int width, height;
    };
    std::filesystem::path spritesDir_;
    std::vector<Entry> entries_;
    bool failed_ = false;
};

}  // namespace artgen
