#include "tools/artgen/ArtKit.h"

#include <cmath>

namespace artgen {

SpriteInfo CellSprite(const char* name, const char* folder) {
    SpriteInfo info;
    info.name = name;
    info.folder = folder;
    info.pixelsPerUnit = kCellPixelsPerUnit;
    return info;
}

Canvas WithShadow(const Canvas& art, Vector2 offset, float softness, Color shadow) {
    Canvas out(art.Width(), art.Height());
    out.Draw(art.Silhouette(shadow).Blurred(softness), static_cast<int>(std::lround(offset.x)),
             static_cast<int>(std::lround(offset.y)));
    out.Draw(art, 0, 0);
    return out;
}

}  // namespace artgen
