#pragma once
#include <cstdint>
#include <map>

#include "engine/backend/sdl/Letterbox.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// Turns window events into the engine's: mouse and touch -> Input pointer events in screen
// pixels (y up), typed text -> TextEntry, close -> Device::Quit, focus -> AppEvents.
class SdlEvents {
public:
    SdlEvents() = default;
    SdlEvents(const SdlEvents&) = delete;
    SdlEvents& operator=(const SdlEvents&) = delete;
    ~SdlEvents();

    // Drains SDL's queue. The letterbox maps window points to the game's screen.
    void Pump(const Letterbox& letterbox);
    // One event (tests feed synthetic ones).
    void Translate(const SDL_Event& event, const Letterbox& letterbox);

    // The mouse is finger 0; touches get 1, 2, ... while they are down.
    static constexpr int kMouseFinger = 0;

    // False from a focus loss until focus comes back (a window starts focused: without a
    // window manager nothing ever gives it focus).
    bool hasFocus() const { return hasFocus_; }
    // Whether the window showed damage (exposed, resized) since the last call.
    bool TakeExposed() {
        bool exposed = exposed_;
        exposed_ = false;
        return exposed;
    }
    // F11 or Alt+Enter was pressed since the last call.
    bool TakeFullscreenToggle() {
        bool toggle = fullscreenToggle_;
        fullscreenToggle_ = false;
        return toggle;
    }
    // The window was moved or resized since the last call (its placement is worth keeping).
    bool TakeMovedOrResized() {
        bool moved = movedOrResized_;
        movedOrResized_ = false;
        return moved;
    }
    // SDL's milliseconds of the last press, motion or key; 0 before any.
    uint64_t lastInputMs() const { return lastInputMs_; }

private:
    int FingerFor(int64_t sdlFinger, bool create);
    void TranslateKey(const SDL_Event& event);
    void TranslatePad(const SDL_Event& event);

    std::map<int32_t, _SDL_GameController*> pads_;  // by joystick instance id
    bool rightTrigger_ = false;

    std::map<int64_t, int> fingers_;
    bool hasFocus_ = true;
    bool exposed_ = false;
    bool fullscreenToggle_ = false;
    bool movedOrResized_ = false;
    uint64_t lastInputMs_ = 0;
};

}  // namespace engine
