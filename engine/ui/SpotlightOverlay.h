#pragma once
#include "engine/core/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class SpotlightShape { Circle, Rectangle };

// A tutorial's dimming layer: covers the element's rectangle in its colour except for a
// hole (a circle or a rectangle). Presses on the dimmed part are taken from the game;
// presses in the hole pass through to whatever is shown there.
class SpotlightOverlay : public Cloneable<SpotlightOverlay, Graphic> {
public:
    SpotlightOverlay() { SetColor({0, 0, 0, 0.7f}); }

    SpotlightShape shape() const { return shape_; }
    void SetShape(SpotlightShape shape) { shape_ = shape; }
    // Centre in the element's local space; size is the diameter (circle) or width and height.
    Vector2 holeCenter() const { return holeCenter_; }
    void SetHoleCenter(Vector2 center) { holeCenter_ = center; }
    Vector2 holeSize() const { return holeSize_; }
    void SetHoleSize(Vector2 size) { holeSize_ = size; }
    // Puts the hole's centre over a world point seen by a camera (nullptr: the main camera).
    void SetHoleOverWorldPoint(Vector3 world, const class Camera* camera = nullptr);

    bool HitsLocal(Vector2 local) const override;
    bool InHole(Vector2 local) const;
    void Populate(DrawList& list, float groupAlpha) const override;

    static constexpr int kCircleSegments = 64;

private:
    SpotlightShape shape_ = SpotlightShape::Circle;
    Vector2 holeCenter_{};
    Vector2 holeSize_{200, 200};
};

}  // namespace engine
