/*
 * Loops a scale, rocking or turning tween on the component's own transform while it is enabled.
 * Both enabling and disabling kill the running tweens before resetting scale and rotation, so no
 * old tween can write over the reset pose. Position is left alone.
 */
#include "presentation/IdleMotion.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace hexpop {

void IdleMotion::OnEnable() {
    engine::Transform& t = transform();
    engine::TweenManager::Kill(&t);
    t.SetLocalScale({1, 1, 1});
    t.SetLocalRotation(0.0f);
    switch (kind) {
        case Kind::Pulse:
            engine::Tweens::Scale(t, 1.0f + amount, period)->SetLoops(-1, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::InOutSine);
            break;
        case Kind::Rock:
            t.SetLocalRotation(-amount);
            engine::Tweens::LocalRotate(t, amount, period)->SetLoops(-1, engine::LoopType::Yoyo)
                ->SetEase(engine::Ease::InOutSine);
            break;
        case Kind::Spin:
            // `amount` counts turns here: 0.5 adds 180 degrees in each period, and a negative
            // value turns the other way.
            engine::Tweens::RotateBy(t, 360.0f * amount, period)->SetLoops(-1, engine::LoopType::Incremental)
                ->SetEase(engine::Ease::Linear);
            break;
    }
}

void IdleMotion::OnDisable() {
    engine::Transform& t = transform();
    engine::TweenManager::Kill(&t);
    t.SetLocalScale({1, 1, 1});
    t.SetLocalRotation(0.0f);
}

}  // namespace hexpop
