/*
 * Drains SDL's event queue and passes each event on to the engine's static input services. Pump
 * feeds Translate, which handles pointer, text and window events itself and hands keys and gamepad
 * events to TranslateKey and TranslatePad. Window changes and the fullscreen shortcut are only
 * latched in flags, which the owner collects afterwards through the Take methods. Touches and open
 * pads are remembered between events, so an instance has to outlive single frames.
 */
#include "engine/backend/sdl/SdlEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/device/AppEvents.h"
#include "engine/device/Device.h"
#include "engine/core/Log.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/input/MouseWheel.h"
#include "engine/ui/TextEntry.h"

namespace engine {

void SdlEvents::Pump(const Letterbox& letterbox) {
    // Keep the platform's text input in step with the focused field.
    bool wanted = TextEntry::Wanted();
    // SDL is called only when the wanted state differs from the current one, and before polling.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wanted) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, letterbox);
}

// Gives the engine's number for an SDL finger. Without create, an unknown finger yields -1, which
// is how Translate recognises a touch whose press it ignored.
int SdlEvents::FingerFor(int64_t sdlFinger, bool create) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest number no finger down uses.
    int id = 1;
    // Numbers are reused: with 1 and 2 down, lifting 1 makes the next touch 1 again, while 2 keeps
    // its number. The search ends because the map is finite.
    auto inUse = [this](int candidate) {
        for (const auto& entry : fingers_) {
            if (entry.second == candidate) return true;
        }
        return false;
    };
    while (inUse(id)) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlEvents::Translate(const SDL_Event& event, const Letterbox& letterbox) {
    auto queue = [](PointerEventType type, Vector2 position, int finger) {
        Input::QueuePointerEvent({type, position, finger});
    };
    // The time is stamped before any filtering, so a press on a bar or a stick movement inside the
    // dead zone also counts as input. Key and pad button releases don't.
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            lastInputMs_ = SDL_GetTicks64();
            break;
        default:
            break;
    }
    switch (event.type) {
        case SDL_QUIT:
            Device::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    hasFocus_ = true;
                    AppEvents::RaiseFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    hasFocus_ = false;
                    AppEvents::RaiseFocus(false);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    movedOrResized_ = true;
                    break;
                // A new size both changes the placement and invalidates the picture, so it sets
                // both flags; a plain move needs no redraw.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    movedOrResized_ = true;
                    exposed_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESTORED:
                    exposed_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches come as finger events; SDL's mouse copies of them are dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            Vector2 window{static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
            bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down && !letterbox.IsOnScreen(window)) break;  // a press on the bars is no press
            // Only presses are tested against the bars. A release is passed on wherever it
            // happens, so a drag that ends on a bar still ends; its position may then lie outside
            // the screen.
            queue(down ? PointerEventType::Down : PointerEventType::Up, letterbox.WindowToScreen(window), kMouseFinger);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            queue(PointerEventType::Move,
                  letterbox.WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}),
                  kMouseFinger);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL reports touches as fractions of the window, so they are scaled to points first:
            // x = 0.5 in a 720-point window is 360.
            Vector2 window{event.tfinger.x * letterbox.windowWidth, event.tfinger.y * letterbox.windowHeight};
            Vector2 screen = letterbox.WindowToScreen(window);
            int64_t sdlFinger = static_cast<int64_t>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                if (!letterbox.IsOnScreen(window)) break;
                queue(PointerEventType::Down, screen, FingerFor(sdlFinger, true));
            } else {
                // Looked up without creating, so a touch that began on a bar stays ignored for its
                // whole life, even if it slides onto the screen.
                int finger = FingerFor(sdlFinger, false);
                if (finger < 0) break;  // began on a bar
                if (event.type == SDL_FINGERUP) {
                    queue(PointerEventType::Up, screen, finger);
                    // Erased only after the Up is queued; this frees the number for the next
                    // touch.
                    fingers_.erase(sdlFinger);
                } else {
                    queue(PointerEventType::Move, screen, finger);
                }
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (TextEntry::Wanted()) TextEntry::PushText(event.text.text);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // SDL negates the amount when the system scrolls in the flipped direction; negating it
            // again gives the same sign for the same wheel movement on either setting.
            MouseWheel::Queue(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                                     : event.wheel.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            TranslatePad(event);
            break;
        default:
            break;
    }
}

namespace {

// Keys are matched by keycode, so they follow the user's keyboard layout. A key without an action
// gives nullopt and is ignored by TranslateKey.
std::optional<Controls::Action> ActionOfKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT: return Controls::Action::Left;
        case SDLK_RIGHT: return Controls::Action::Right;
        case SDLK_UP: return Controls::Action::Up;
        case SDLK_DOWN: return Controls::Action::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Controls::Action::Modifier;
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Controls::Action::Confirm;
        case SDLK_TAB: return Controls::Action::Alternate;
        case SDLK_ESCAPE: return Controls::Action::Back;
        case SDLK_PAGEUP: return Controls::Action::PageUp;
        case SDLK_PAGEDOWN: return Controls::Action::PageDown;
        case SDLK_HOME: return Controls::Action::Home;
        default: return std::nullopt;
    }
}

std::optional<Controls::Action> ActionOfButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Controls::Action::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Controls::Action::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Controls::Action::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Controls::Action::Down;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Controls::Action::Modifier;
        case SDL_CONTROLLER_BUTTON_A: return Controls::Action::Confirm;
        case SDL_CONTROLLER_BUTTON_X:
        case SDL_CONTROLLER_BUTTON_Y: return Controls::Action::Alternate;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START: return Controls::Action::Back;
        default: return std::nullopt;
    }
}

// Stick values inside this share of the range are the stick at rest.
constexpr float kDeadZone = 0.2f;

// Maps a raw axis value to -1..1. The clamp is for -32768, which would come out just below -1. The
// dead zone is subtracted and the rest stretched, so movement starts from 0 at its edge instead of
// jumping to 0.2: raw 19660 is about 0.6 and gives (0.6 - 0.2) / 0.8 = 0.5.
float StickValue(Sint16 raw) {
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (std::fabs(v) < kDeadZone) return 0.0f;
    return (v - std::copysign(kDeadZone, v)) / (1.0f - kDeadZone);
}

}  // namespace

// Closes the pads still connected, so this must run before SDL's game controller subsystem is shut
// down.
SdlEvents::~SdlEvents() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void SdlEvents::TranslatePad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, "which" is a device index that can shift as pads come and go;
            // later events carry the instance id. The map is therefore keyed by the id read from
            // the opened pad.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
                Log::Info(std::string("Gamepad connected: ") + (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed"));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here "which" is the instance id, so it can be looked up directly. A device that was
            // never opened here is ignored.
            if (auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                Controls::SetStick(0, 0);  // a pad pulled out mid-push leaves no aim turning
                Log::Info("Gamepad disconnected");
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto action = ActionOfButton(event.cbutton.button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN) Controls::QueuePress(*action);
                else Controls::QueueRelease(*action);
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                // Turns the analogue trigger into a button at about half its travel. rightTrigger_
                // holds the last state so that a stream of values gives one press: 5000, 17000,
                // 20000, 9000 presses at 17000 and releases at 9000.
                bool down = event.caxis.value > 16000;
                if (down != rightTrigger_) {
                    rightTrigger_ = down;
                    if (down) Controls::QueuePress(Controls::Action::Confirm);
                    else Controls::QueueRelease(Controls::Action::Confirm);
                }
                break;
            }
            // An axis event carries one axis only, so the other keeps the value already set. There
            // is one stick for all pads, and the latest event wins.
            float x = Controls::StickX(), y = Controls::StickY();
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) x = StickValue(event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) y = -StickValue(event.caxis.value);  // SDL's y is down
            Controls::SetStick(x, y);
            break;
        }
        default:
            break;
    }
    Controls::SetConnectedPads(static_cast<int>(pads_.size()));
}

void SdlEvents::TranslateKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // The shortcut is tested first and its release is swallowed too, so Alt+Enter neither confirms
    // an action nor reaches a text field.
    if (key == SDLK_F11 || (alt && enter)) {
        // Repeats are skipped, otherwise holding the key would keep setting the flag.
        if (down && !event.key.repeat) fullscreenToggle_ = true;
        return;
    }
    if (!TextEntry::Wanted()) {
        // Held keys repeat; the action is already down.
        if (auto action = ActionOfKey(key); action && !event.key.repeat) {
            if (down) Controls::QueuePress(*action);
            else Controls::QueueRelease(*action);
        }
        return;
    }
    if (!down) return;  // a field being edited takes the keys instead
    // Only editing keys are sent here, since characters arrive as SDL_TEXTINPUT. Repeats are let
    // through, so a held Backspace keeps deleting.
    if (key == SDLK_BACKSPACE) TextEntry::PushKey(TextEntry::Key::Backspace);
    if (enter) TextEntry::PushKey(TextEntry::Key::Enter);
    if (key == SDLK_ESCAPE) TextEntry::PushKey(TextEntry::Key::Escape);
}

}  // namespace engine
