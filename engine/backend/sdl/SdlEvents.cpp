#include "engine/backend/sdl/SdlEvents.h"

#include <SDL.h>

#include "engine/device/AppEvents.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/KeyInput.h"
#include "engine/ui/TextEntry.h"

namespace engine {
namespace {

// Keys that scroll a view; everything else is for text fields only.
void QueueScrollKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP: KeyInput::QueueKey(KeyInput::Key::Up); break;
        case SDLK_DOWN: KeyInput::QueueKey(KeyInput::Key::Down); break;
        case SDLK_PAGEUP: KeyInput::QueueKey(KeyInput::Key::PageUp); break;
        case SDLK_PAGEDOWN: KeyInput::QueueKey(KeyInput::Key::PageDown); break;
        case SDLK_HOME: KeyInput::QueueKey(KeyInput::Key::Home); break;
        default: break;
    }
}

}  // namespace

void SdlEvents::Pump(const Letterbox& letterbox) {
    // Keep the platform's text input in step with the focused field.
    bool wanted = TextEntry::Wanted();
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wanted) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, letterbox);
}

int SdlEvents::FingerFor(int64_t sdlFinger, bool create) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The lowest number no finger down uses.
    int id = 1;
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
            Vector2 window{event.tfinger.x * letterbox.windowWidth, event.tfinger.y * letterbox.windowHeight};
            Vector2 screen = letterbox.WindowToScreen(window);
            int64_t sdlFinger = static_cast<int64_t>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) {
                if (!letterbox.IsOnScreen(window)) break;
                queue(PointerEventType::Down, screen, FingerFor(sdlFinger, true));
            } else {
                int finger = FingerFor(sdlFinger, false);
                if (finger < 0) break;  // began on a bar
                if (event.type == SDL_FINGERUP) {
                    queue(PointerEventType::Up, screen, finger);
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
            KeyInput::QueueWheel(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                                                     : event.wheel.y));
            break;
        case SDL_KEYDOWN:
            TranslateKey(event);
            break;
        default:
            break;
    }
}

void SdlEvents::TranslateKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    if (key == SDLK_F11 || (alt && enter)) {
        if (!event.key.repeat) fullscreenToggle_ = true;
        return;
    }
    if (!TextEntry::Wanted()) {
        QueueScrollKey(key);  // arrows and paging scroll a view when no field is being edited
        return;
    }
    if (key == SDLK_BACKSPACE) TextEntry::PushKey(TextEntry::Key::Backspace);
    if (enter) TextEntry::PushKey(TextEntry::Key::Enter);
    if (key == SDLK_ESCAPE) TextEntry::PushKey(TextEntry::Key::Escape);
}

}  // namespace engine
