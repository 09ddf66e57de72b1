#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Graphic;
class Selectable;
class InputField;

// Routes the primary pointer to the interface once per frame, right after input is polled.
// A press that lands on a raycast target (a button, a panel, a popup's backdrop) belongs to
// the interface for its whole life: the pointer is marked consumed on every frame from the
// press to the release, so the game never aims or shoots through a button.
class EventSystem {
public:
    // Adds the per-frame pass to the frame loop (once); canvases call it when they appear.
    static void Install();
    // One frame of pointer handling (the installed pass calls this).
    static void Process();

    // The topmost raycast target under a screen point, or nullptr.
    static const Graphic* Raycast(Vector2 screen);
    // Whether the current press (if any) belongs to the interface.
    static bool IsPointerOverUi();

    static InputField* focused();
    static void SetFocus(InputField* field);

    // Forgets the press and the focus (tests).
    static void Reset();
};

}  // namespace engine
