#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace hexpop {

// The tutorial's pointing finger: an interface picture whose fingertip sits at a point
// of the board. It either presses at that point ("press": the tip bobs onto it and
// back) or slides from one point to another and back, showing a drag. Points are in
// world units and followed every frame, so the finger stays on them while the view moves.
class TutorialFinger : public engine::Component {
public:
    engine::Camera* camera = nullptr;  // the board's camera; the main camera when unset
    float pressDistance = 22.0f;       // interface units the tip travels on a press
    float pressPeriod = 0.8f;          // seconds per press
    float dragDuration = 1.0f;         // seconds from the start to the end of a drag

    // Shows the finger pressing at `point` (`anim` "press"), or holding still there.
    // `angle` turns the finger about its tip (degrees, counter-clockwise; 0 hangs below).
    void PressAt(engine::Vector3 point, const std::string& anim = "press", float angle = 0.0f);
    // Shows the finger sliding from `from` to `to` and back, forever.
    void Drag(engine::Vector3 from, engine::Vector3 to);
    void Hide();

    bool Showing() const;
    // Where the tip points now, in world units (the board's camera).
    engine::Vector3 Tip() const { return tip_; }

private:
    engine::Routine Press();
    engine::Routine Slide(engine::Vector3 from, engine::Vector3 to);
    // Puts the tip over a world point, `lift` interface units below it.
    void Place(engine::Vector3 world, float lift);
    void Restart(engine::Routine routine);

    engine::Vector3 tip_;
    float angle_ = 0.0f;
    engine::RoutineHandle motion_ = 0;
};

}  // namespace hexpop
