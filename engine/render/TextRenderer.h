#pragma once
#include <string>

#include "engine/core/AlphaTarget.h"
#include "engine/core/Vector.h"
#include "engine/render/Fonts.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// Text in the world (score numbers, labels on the board). fontSize is in pixels at
// pixelsPerUnit, like a sprite: 50 at 100 pixels per unit is half a unit per line. The
// anchor says which point of the block sits at the transform's position. Glyphs are
// rendered at the camera's pixel density, so text stays sharp at any zoom.
class TextRenderer : public Cloneable<TextRenderer, Renderer>, public AlphaTarget {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : 100.0f; }
    const std::string& font() const { return font_; }
    void SetFont(std::string name) { font_ = std::move(name); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }

    float GetAlpha() const override { return color_.a; }
    void SetAlpha(float alpha) override { color_.a = alpha; }

    // The block in local units around the transform's origin.
    Rect localRect() const;
    Bounds bounds() const override;
    void Draw(DrawList& list) const override;

private:
    std::string text_;
    int fontSize_ = 32;
    float pixelsPerUnit_ = 100.0f;
    std::string font_ = Fonts::kDefault;
    Color color_ = Color::White();
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
};

}  // namespace engine
