#pragma once
#include <string>

#include "engine/render/Fonts.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Interface text inside the element's rectangle: fontSize in canvas units, placed by the
// alignment, wrapped at the rectangle's width unless told not to. Glyphs are rendered at
// the screen's pixel size, so text is sharp on any screen. Not a raycast target unless set.
class Text : public Cloneable<Text, Graphic> {
public:
    Text();
    explicit Text(std::string text) : Text() { text_ = std::move(text); }

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    const std::string& font() const { return font_; }
    void SetFont(std::string name) { font_ = std::move(name); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    // Size of the laid-out text in canvas units (at the canvas's own scale).
    Vector2 preferredSize() const;

    void Populate(DrawList& list, float groupAlpha) const override;

private:
    std::string text_;
    int fontSize_ = 32;
    std::string font_ = Fonts::kDefault;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = true;
};

}  // namespace engine
