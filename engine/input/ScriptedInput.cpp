/*
 * Plays a list of pointer actions as if a finger made them. The builder calls append actions, and
 * each Tick advances the front one, queues its events to Input and removes it once finished.
 * Input::Poll has to follow Tick for the game to see the result.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

ScriptedInput& ScriptedInput::Press(Vector2 position) {
    actions_.push_back({Kind::Press, position});
    return *this;
}

ScriptedInput& ScriptedInput::MoveTo(Vector2 position, int frames) {
    // At least one frame, so that Tick does not divide by zero.
    actions_.push_back({Kind::Move, position, std::max(frames, 1)});
    return *this;
}

ScriptedInput& ScriptedInput::Release() {
    actions_.push_back({Kind::Release, {}});
    return *this;
}

ScriptedInput& ScriptedInput::Wait(int frames) {
    if (frames > 0) actions_.push_back({Kind::Wait, {}, frames});
    return *this;
}

ScriptedInput& ScriptedInput::Tap(Vector2 position) {
    actions_.push_back({Kind::Tap, position});
    return *this;
}

// Until the script has set a position of its own, it starts from wherever the mouse is.
Vector2 ScriptedInput::Position() const { return position_ ? *position_ : Input::MousePosition(); }

void ScriptedInput::Tick() {
    if (actions_.empty()) return;
    Action& a = actions_.front();
    switch (a.kind) {
        case Kind::Press:
            Input::QueuePointerEvent({PointerEventType::Down, a.target, fingerId_});
            position_ = a.target;
            pressed_ = true;
            break;
        case Kind::Tap:
            Input::QueuePointerEvent({PointerEventType::Down, a.target, fingerId_});
            // Both events go out in one tick, and Input::Poll holds the Up back for the following
            // frame.
            Input::QueuePointerEvent({PointerEventType::Up, a.target, fingerId_});
            position_ = a.target;
            pressed_ = false;
            break;
        case Kind::Release:
            Input::QueuePointerEvent({PointerEventType::Up, Position(), fingerId_});
            pressed_ = false;
            break;
        case Kind::Move: {
            // The start is taken at the first step, since earlier actions may still have moved the
            // pointer when this one was added. From 0 to 10 in 4 frames gives 2.5, 5, 7.5, 10.
            if (a.done == 0) a.from = Position();
            ++a.done;
            // The last step lands exactly on the target, free of rounding.
            Vector2 p = a.done == a.frames
                            ? a.target
                            : Vector2::Lerp(a.from, a.target, static_cast<float>(a.done) / static_cast<float>(a.frames));
            Input::QueuePointerEvent({PointerEventType::Move, p, fingerId_});
            position_ = p;
            break;
        }
        case Kind::Wait:
            ++a.done;
            break;
    }
    if (a.kind == Kind::Move || a.kind == Kind::Wait) {
        if (a.done < a.frames) return;
    }
    actions_.pop_front();
}

}  // namespace engine
