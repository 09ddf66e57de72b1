/*
 * Turns a sprite, or a plain white texture when there is none, into triangles tinted by the
 * graphic's colour. Populate settles the drawn rectangle first, then hands simple and sliced
 * images to SpriteGeometry and builds the mesh of a filled one itself from FillGeometry's polygon.
 * SetNativeSize works on the element instead, resizing it to suit the sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Canvas units per sprite pixel: a sprite made at 100 pixels per unit shows pixel for unit.
float UnitsPerPixel(const Sprite& s) { return 100.0f / s.pixelsPerUnit(); }
}  // namespace

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    float k = UnitsPerPixel(*sprite_);
    Rect parent = rt->parentRect();
    Vector2 span{(rt->anchorMax().x - rt->anchorMin().x) * parent.width,
                 (rt->anchorMax().y - rt->anchorMin().y) * parent.height};
    // The size delta comes on top of the span between the anchors, so that span is subtracted. A
    // 200 pixel wide sprite at 100 pixels per unit, anchored from 0 to 1 in a 720 wide parent,
    // gets 200 - 720 = -520.
    rt->SetSizeDelta({sprite_->rect().width * k - span.x, sprite_->rect().height * k - span.y});
}

Rect Image::drawRect() const {
    Rect r = localRect();
    if (!preserveAspect_ || !sprite_ || r.IsEmpty()) return r;
    float spriteAspect = static_cast<float>(sprite_->rect().width) / std::max(1, sprite_->rect().height);
    float rectAspect = r.width / r.height;
    Rect fitted = r;
    // A square sprite in a 200x100 rectangle has aspect 1 against 2, so the width shrinks to 100.
    // With a centred pivot it then starts 50 units in.
    if (spriteAspect > rectAspect) {
        fitted.height = r.width / spriteAspect;
    } else {
        fitted.width = r.height * spriteAspect;
    }
    // Keep the pivot's relative place, as a stretched picture would.
    const RectTransform* rt = rectTransform();
    Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    fitted.x = r.x + (r.width - fitted.width) * pivot.x;
    fitted.y = r.y + (r.height - fitted.height) * pivot.y;
    return fitted;
}

void Image::Populate(DrawList& list, float groupAlpha) const {
    Color tint = DrawColor(groupAlpha);
    if (tint.a <= 0) return;
    Rect r = drawRect();
    if (r.IsEmpty()) return;
    Affine2D m = Affine2D::Of(transform());
    if (!sprite_) {
        SpriteGeometry::AddRect(list, Texture::White().get(), m, r, UvRect{}, tint);
        return;
    }
    switch (type_) {
        case ImageType::Simple:
            SpriteGeometry::AddSimple(list, *sprite_, m, r, false, false, tint);
            return;
        case ImageType::Sliced:
            SpriteGeometry::AddSliced(list, *sprite_, m, r, UnitsPerPixel(*sprite_), tint);
            return;
        case ImageType::Filled:
            break;
    }
    auto polygon = FillGeometry::Polygon(r, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_);
    if (polygon.size() < 3) return;
    UvRect uv = UvRect::Of(*sprite_);
    std::vector<Vector2> world, uvs;
    std::vector<int> indices;
    for (Vector2 p : polygon) {
        world.push_back(m.Apply(p));
        float fx = (p.x - r.x) / r.width, fy = (p.y - r.y) / r.height;
        // Coordinates come from the point's place in the full rectangle, so a partial fill crops
        // the picture instead of squeezing it. The bottom edge takes v1 and the top edge v0.
        uvs.push_back({uv.u0 + (uv.u1 - uv.u0) * fx, uv.v1 + (uv.v0 - uv.v1) * fy});
    }
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    list.AddMesh(&sprite_->texture(), world.data(), uvs.data(), static_cast<int>(world.size()), indices.data(),
                 static_cast<int>(indices.size()), tint);
}

}  // namespace engine
