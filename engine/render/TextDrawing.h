#pragma once
#include "engine/core/Vector.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

// Puts a rendered text block on a local rectangle; a missing font shows a magenta box.
// Shared by world text and interface text.
class TextDrawing {
public:
    static void AddBlock(DrawList& list, const TextImage& image, const Affine2D& m, const Rect& local, Color tint);
};

}  // namespace engine
