/*
 * Gives a graphic its rectangle, read from its RectTransform, and the colour it draws with, in
 * which the group's alpha scales only the alpha channel.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Rect Graphic::localRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

Color Graphic::DrawColor(float groupAlpha) const {
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a * groupAlpha};
}

}  // namespace engine
