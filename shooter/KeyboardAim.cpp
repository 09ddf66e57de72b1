#include "shooter/KeyboardAim.h"

#include <algorithm>
#include <cmath>

#include "autoplay/AimTouch.h"
#include "engine/core/Time.h"
#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "foundation/GameState.h"
#include "shooter/Bullet.h"
#include "shooter/BulletPreload.h"
#include "shooter/GunController.h"

namespace hexpop {
namespace {
using Action = engine::Controls::Action;
}  // namespace

bool KeyboardAim::CanAim() const {
    // The pointer being down is either this finger or a real one, which then has the aim.
    return gun && GameState::state == State::Ingame && GameState::stateIngame == StateIngame::Free &&
           (aiming_ || !engine::Input::GetMouseButton(0));
}

engine::Vector2 KeyboardAim::AimPoint() const { return autoplay::AimTouch(*gun).ForDegrees(degrees_); }

void KeyboardAim::Press(engine::Vector2 at) {
    engine::Input::QueuePointerEvent({engine::PointerEventType::Down, at, kFinger});
}

void KeyboardAim::Move(engine::Vector2 to) {
    engine::Input::QueuePointerEvent({engine::PointerEventType::Move, to, kFinger});
}

void KeyboardAim::Release(engine::Vector2 at) {
    engine::Input::QueuePointerEvent({engine::PointerEventType::Up, at, kFinger});
}

void KeyboardAim::Cancel() {
    // Lifting the finger where a release does not fire: back on the launcher's own circle.
    if (aiming_) Release(gun->gunUIPos);
    aiming_ = false;
    fireNextFrame_ = false;
}

void KeyboardAim::Update() {
    if (engine::Controls::Pressed(Action::Back) && onBack) {
        Cancel();
        onBack();
        return;
    }
    if (swapUpNextFrame_) {
        Release(autoplay::AimTouch(*gun).ForSwap());
        swapUpNextFrame_ = false;
        return;
    }
    if (fireNextFrame_) {
        Release(AimPoint());
        aiming_ = fireNextFrame_ = false;
        return;
    }
    if (!CanAim()) {
        if (aiming_ && GameState::state != State::Ingame) Cancel();
        return;
    }
    const float push = engine::Controls::Horizontal();
    if (push != 0) {
        const float speed = engine::Controls::Held(Action::Modifier) ? fineTurnSpeed : turnSpeed;
        const double limit = 90.0 - gun->maxAnlge + 1.0;
        // Pushing right turns the aim to the right (a smaller angle).
        degrees_ = std::clamp(degrees_ - push * speed * engine::Time::unscaledDeltaTime(), limit, 180.0 - limit);
        if (!aiming_) {
            Press(AimPoint());
            aiming_ = true;
        } else {
            Move(AimPoint());
        }
    }
    if (engine::Controls::Pressed(Action::Confirm)) {
        if (!aiming_) {
            // Straight from rest: show the aim for a frame, then let go, as a quick flick would.
            Press(AimPoint());
            aiming_ = true;
        } else {
            Move(AimPoint());
        }
        fireNextFrame_ = true;
        return;
    }
    if (engine::Controls::Pressed(Action::Alternate) && !aiming_) {
        Press(autoplay::AimTouch(*gun).ForSwap());
        swapUpNextFrame_ = true;
    }
}

}  // namespace hexpop
