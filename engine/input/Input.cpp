/*
 * Turns a queue of raw pointer events into one frame's touches and an emulated mouse button. Poll
 * drops the fingers that lifted last frame, applies as many queued events as the per-frame rules
 * allow, then rebuilds the touch list that the queries read. The button flags follow a single
 * primary finger. The state is static and has no lock, so queueing and polling must not overlap on
 * different threads.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "engine/input/MouseWheel.h"

namespace engine {
namespace {
// A lifted finger stays in the list with ended or canceled set so that BuildTouches can report its
// final phase. The next StartFrame removes it.
struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 startOfFrame;
    bool began = false;
    bool ended = false;
    bool canceled = false;
};

struct State {
    std::deque<PointerEvent> queue;
    std::vector<Finger> fingers;  // in the order they went down
    std::vector<Touch> touches;   // this frame's view of fingers
    std::optional<int> primary;
    Vector2 mousePosition;
    bool down = false;
    bool held = false;
    bool up = false;
    bool consumed = false;
    int screenHeight = 0;
};

State& S() {
    static State state;
    return state;
}

// The result points into the fingers vector, so adding or erasing a finger invalidates it.
Finger* Find(int id) {
    auto& fingers = S().fingers;
    auto it = std::find_if(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers.end() ? nullptr : &*it;
}

bool IsLive(const Finger* f) { return f && !f->ended && !f->canceled; }

void ApplyMove(const PointerEvent& e) {
    State& s = S();
    Finger* f = Find(e.fingerId);
    if (IsLive(f)) f->position = e.position;
    // The mouse follows the primary finger, or any hovering pointer when none is down.
    if (s.primary ? *s.primary == e.fingerId : !IsLive(f)) s.mousePosition = e.position;
}

void ApplyDown(const PointerEvent& e) {
    State& s = S();
    Finger* f = Find(e.fingerId);
    if (IsLive(f)) {  // a second press without a release: the backend lost the up
        ApplyMove(e);
        return;
    }
    if (!f) {
        s.fingers.push_back(Finger{});
        f = &s.fingers.back();
    }
    *f = Finger{};
    f->id = e.fingerId;
    f->position = e.position;
    f->startOfFrame = e.position;
    f->began = true;
    // When the primary finger lifts, fingers still down are not promoted. The next new press takes
    // the role instead.
    if (!s.primary) {
        s.primary = e.fingerId;
        s.down = true;
        s.mousePosition = e.position;
    }
}

void ApplyRelease(const PointerEvent& e, bool canceled) {
    State& s = S();
    Finger* f = Find(e.fingerId);
    if (!IsLive(f)) return;  // stray release
    f->position = e.position;
    if (canceled) f->canceled = true;
    else f->ended = true;
    if (s.primary && *s.primary == e.fingerId) {
        s.primary.reset();
        s.up = true;
        s.mousePosition = e.position;
    }
}

void StartFrame() {
    State& s = S();
    std::erase_if(s.fingers, [](const Finger& f) { return f.ended || f.canceled; });
    for (Finger& f : s.fingers) {
        // Deltas are measured from here, so several moves in one frame are reported as one: x
        // going 10, 12, 15 gives a delta of 5.
        f.startOfFrame = f.position;
        f.began = false;
    }
    s.down = s.up = false;
    s.consumed = false;
}

// Applies queued events in order, but at most one press and one release per finger per
// frame, press before release; the first event that would break this, and every later
// event of that finger, stays queued for the next frame.
void ApplyQueue() {
    State& s = S();
    std::deque<PointerEvent> waiting;
    std::vector<int> pressed;  // fingers pressed this frame
    std::vector<int> closed;   // fingers whose events now wait for the next frame
    auto contains = [](const std::vector<int>& v, int id) { return std::find(v.begin(), v.end(), id) != v.end(); };

    for (const PointerEvent& e : s.queue) {
        if (contains(closed, e.fingerId)) {
            waiting.push_back(e);
            continue;
        }
        switch (e.type) {
            case PointerEventType::Move:
                ApplyMove(e);
                break;
            case PointerEventType::Down:
                if (contains(pressed, e.fingerId)) {
                    closed.push_back(e.fingerId);
                    waiting.push_back(e);
                } else {
                    // ApplyDown treats a repeated press of a live finger as a move. It is not
                    // recorded here, so a release behind it can still be applied this frame.
                    if (!IsLive(Find(e.fingerId))) pressed.push_back(e.fingerId);
                    ApplyDown(e);
                }
                break;
            case PointerEventType::Up:
            case PointerEventType::Cancel:
                // With Down, Move, Up queued for a new finger, the first two apply now and the Up
                // waits. The next Poll has an empty pressed list and applies it.
                if (contains(pressed, e.fingerId)) {
                    closed.push_back(e.fingerId);
                    waiting.push_back(e);
                } else {
                    ApplyRelease(e, e.type == PointerEventType::Cancel);
                    closed.push_back(e.fingerId);  // nothing more for a finger once it lifted
                }
                break;
        }
    }
    // Deferred events keep their order and stand ahead of whatever is queued before the next Poll.
    s.queue.swap(waiting);
}

void BuildTouches() {
    State& s = S();
    s.touches.clear();
    for (const Finger& f : s.fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // A new finger reports no delta even if it moved after the press: down at 10 and moved to
        // 14 gives position 14, delta 0.
        t.deltaPosition = f.began ? Vector2{} : f.position - f.startOfFrame;
        // The order of these tests ranks the phases. A finger that moved and then lifted reports
        // Ended, with the movement still in deltaPosition.
        if (f.canceled) t.phase = TouchPhase::Canceled;
        else if (f.ended) t.phase = TouchPhase::Ended;
        else if (f.began) t.phase = TouchPhase::Began;
        else if (!(f.position == f.startOfFrame)) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        s.touches.push_back(t);
    }
    // Derived after all events are applied. If the primary lifts and another finger then presses
    // in the same frame, down, held and up are all true.
    s.held = s.primary.has_value();
}
}  // namespace

void Input::QueuePointerEvent(const PointerEvent& event) { S().queue.push_back(event); }

void Input::Poll() {
    StartFrame();
    ApplyQueue();
    BuildTouches();
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().down; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().up; }
Vector2 Input::MousePosition() { return S().mousePosition; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    return touches[static_cast<size_t>(index)];
}

void Input::SetScreenHeight(int height) { S().screenHeight = height; }
int Input::ScreenHeight() { return S().screenHeight; }

Vector2 Input::FromTopLeft(Vector2 topLeftPixels) {
    // At a height of 600, a y of 100 from the top becomes 500. The height starts at 0, so
    // SetScreenHeight has to come first.
    return {topLeftPixels.x, static_cast<float>(S().screenHeight) - topLeftPixels.y};
}

// The mark lasts until the next Poll clears it.
void Input::ConsumePointer() { S().consumed = true; }
bool Input::IsPointerConsumed() { return S().consumed; }

void Input::Reset() {
    MouseWheel::Reset();
    int height = S().screenHeight;
    // Replacing the whole state also drops queued events, so the height is carried across by hand.
    S() = State{};
    S().screenHeight = height;
}

}  // namespace engine
