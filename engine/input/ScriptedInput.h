#pragma once
#include <deque>
#include <optional>

#include "engine/core/Vector.h"

namespace engine {

// A finger driven by a script of timed actions, for tests and bots. Tick, once per
// frame before Input::Poll, queues this frame's events into Input exactly as a backend
// would, so the game reads them through the same path as a real finger.
//
// Each action takes frames from the frame it starts in:
//   Press(p)        1 frame: the finger goes down at p.
//   MoveTo(p, n)    n frames: moves in equal steps, reaching p on the nth frame.
//   Release()       1 frame: the finger lifts where it is.
//   Wait(n)         n frames with no events (a held finger stays Stationary).
//   Tap(p)          1 frame: down and up queued together; Input reports the press
//                   this frame and the release the next.
// A MoveTo before any press moves a hovering pointer.
class ScriptedInput {
public:
    explicit ScriptedInput(int fingerId = 0) : fingerId_(fingerId) {}

    ScriptedInput& Press(Vector2 position);
    ScriptedInput& MoveTo(Vector2 position, int frames);
    ScriptedInput& Release();
    ScriptedInput& Wait(int frames);
    ScriptedInput& Tap(Vector2 position);

    void Tick();
    bool Finished() const { return actions_.empty(); }
    void Clear() { actions_.clear(); }

    // Where the scripted finger is (the pointer position before the first action).
    Vector2 Position() const;
    bool IsPressed() const { return pressed_; }

private:
    enum class Kind { Press, Move, Release, Wait, Tap };
    struct Action {
        Kind kind;
        Vector2 target;
        int frames = 1;
        int done = 0;
        Vector2 from;
    };

    std::deque<Action> actions_;
    int fingerId_;
    std::optional<Vector2> position_;
    bool pressed_ = false;
};

}  // namespace engine
