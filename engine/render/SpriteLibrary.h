#pragma once
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites by resource path: "Sprites/Bubbles/normal_red" is resources/Sprites/Bubbles/normal_red.png.
// The first request for a folder lists every picture in it (sizes from the PNG headers) and
// packs the small ones into a shared atlas; the pixels are decoded when first drawn. Pivot, pixels per unit and nine-slice borders come from the folder tree's
// manifest (resources/<top>/manifest.json) when it lists the file; otherwise centre and 100.
// A missing or unreadable picture logs its path once and gives the magenta placeholder.
class SpriteLibrary {
public:
    static SpritePtr Load(std::string_view path);
    // Like Load, but nullptr (and no log line) when there is no such picture.
    static SpritePtr Find(std::string_view path);
    // Sprites made by code, found by Load under this path afterwards.
    static void Register(std::string path, SpritePtr sprite);
    // Forgets everything loaded (tests, or after the resource root changed).
    static void Clear();
};

}  // namespace engine
