/*
 * Paints a shaded ball in layers: body, then rim, then highlights. Paint runs all three with
 * default strengths, while callers can run the steps singly to put something between them or to
 * fade the rim or highlights.
 */
#include "tools/artgen/GlossyBall.h"

namespace artgen {

GlossyBall::GlossyBall(Vector2 centre, float radius, Color base) : centre_(centre), radius_(radius), base_(base) {
    // The colour is held twice: the shader reads `look_`, the rim reads `base_`. Changing the base
    // through Look() later leaves the rim as it was.
    look_.base = base;
}

void GlossyBall::Paint(Canvas& canvas) const {
    PaintBody(canvas);
    PaintRim(canvas);
    PaintHighlights(canvas);
}

void GlossyBall::PaintBody(Canvas& canvas) const { canvas.Fill(Disc(), Shader().AsPaint()); }

void GlossyBall::PaintRim(Canvas& canvas, float strength) const {
    float width = radius_ * 0.05f;
    // Pulling the ring in by half its width keeps its outer edge on the ball's edge: radius 60
    // gives a width of 3, centred on 58.5.
    canvas.Fill(Shape::Ring(centre_, radius_ - width * 0.5f, width), WithAlpha(Darken(base_, 0.55f), strength));
}

void GlossyBall::PaintHighlights(Canvas& canvas, float strength) const {
    const float r = radius_;
    // Soft window reflection, tilted with the light coming from the top left.
    Vector2 windowCentre{centre_.x - 0.30f * r, centre_.y - 0.44f * r};
    Shape window = Shape::Ellipse(windowCentre, {0.40f * r, 0.23f * r}).Rotated(windowCentre, -32.0f);
    canvas.Fill(window,
                Paint::Linear({windowCentre.x, windowCentre.y - 0.23f * r}, {windowCentre.x, windowCentre.y + 0.3f * r},
                              Gradient{{0.0f, Color{1, 1, 1, 0.85f * strength}}, {1.0f, Color{1, 1, 1, 0.0f}}}));
    // Sharp glint inside the window.
    Vector2 glint{centre_.x - 0.47f * r, centre_.y - 0.50f * r};
    canvas.Fill(Shape::Circle(glint, 0.07f * r), Color{1, 1, 1, 0.9f * strength});
    // Faint reflected crescent along the lower right edge, tapering at both ends.
    Shape crescent = Shape::Circle(centre_, 0.90f * r)
                         .Subtract(Shape::Circle({centre_.x - 0.07f * r, centre_.y - 0.09f * r}, 0.95f * r));
    canvas.Fill(crescent, Color{1, 1, 1, 0.30f * strength});
}

}  // namespace artgen
