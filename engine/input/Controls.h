#pragma once
namespace engine {

// The keyboard and gamepads as the game's few actions, for players who do not aim with
// a pointer. The window's backend queues what happens; Poll, once per frame beside the
// pointer's, turns it into this frame's state.
//   keyboard              gamepad
//   Left / Right / Up / Down   d-pad, left stick
//   Shift (Modifier)     shoulder buttons
//   Space, Enter (Confirm)     A, right trigger
//   Tab (Alternate)      X, Y
//   Escape (Back)        Start, B
//   Page Up / Page Down / Home
class Controls {
public:
    enum class Action { Left, Right, Up, Down, Modifier, Confirm, Alternate, Back, PageUp, PageDown, Home, Count };

    static void QueuePress(Action action);
    static void QueueRelease(Action action);
    // The left stick, each axis -1..1 with its dead zone taken out; y is up.
    static void SetStick(float x, float y);
    static void Poll();

    static bool Held(Action action);      // down this frame (including the press frame)
    static bool Pressed(Action action);   // went down this frame
    static bool Released(Action action);  // came up this frame
    static float StickX();
    static float StickY();
    // Left/right as one value: the stick, or ±1 from the keys and the d-pad.
    static float Horizontal();
    // Up/down likewise (up is +1).
    static float Vertical();
    // Whether anything at all was used this frame.
    static bool AnyActivity();

    // The gamepads plugged in (hot-plugging included), for the log and tests.
    static void SetConnectedPads(int count);
    static int ConnectedPads();

    static void Reset();
};

}  // namespace engine
