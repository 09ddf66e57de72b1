/*
 * Adapts the level view to the screen's proportions and passes on camera and board movement.
 * FixScreen lets ScreenFit classify the screen: wide screens get side walls, standard ones keep
 * the layout, and very thin ones get a new camera size with the launcher, bottom bar and
 * background lowered to follow the view's bottom edge. Shaking and listener calls are guarded
 * against objects that die in the meantime.
 */
#include "presentation/CameraController.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"

namespace hexpop {

// The value is static and outlives a controller, so a new one clears what an earlier level left
// there.
void CameraController::Awake() { yMainCamera = 0; }

// Height over width, so 1080 by 1920 gives about 1.78. A width of zero or less gives 0 instead of
// a division by zero.
float CameraController::ScreenRatio() const {
    const int w = engine::Screen::width();
    return w > 0 ? static_cast<float>(engine::Screen::height()) / static_cast<float>(w) : 0.0f;
}

void CameraController::FixScreen() { FixScreen(engine::Screen::width(), engine::Screen::height()); }

void CameraController::FixScreen(int width, int height) {
    offsetCam = 0;
    const ScreenFit fit = ScreenFit::Compute(width, height, bubbleSize, topRecHeight, GameDefine::SCREEN_TOP_BASE);
    switch (fit.shape) {
        case ScreenFit::Shape::Wide:
            if (wallLeft) wallLeft->SetActive(true);
            if (wallRight) wallRight->SetActive(true);
            if (canvasScaler) canvasScaler(1.0f);
            return;
        case ScreenFit::Shape::Standard:
            return;
        case ScreenFit::Shape::VeryThin:
            break;
    }
    // Where the view's bottom edge was: the launcher and the bottom bar keep their gap to it.
    const float bottomBefore = gameCam ? gameCam->transform().position().y - gameCam->orthographicSize() : 0;
    // The camera is placed in world space first; lowering its holder further down then carries it
    // down by yMainCamera, which bottomAfter already takes into account.
    if (gameCam) {
        gameCam->SetOrthographicSize(fit.orthographicSize);
        engine::Transform& cam = gameCam->transform();
        engine::Vector3 p = cam.position();
        cam.SetPosition({p.x, fit.cameraY, p.z});
    }
    yMainCamera = fit.yMainCamera;
    const float bottomAfter = fit.cameraY - yMainCamera - fit.orthographicSize;
    // Example: a bottom edge at -5 that ends at -6.5 gives a drop of 1.5, and the lower parts move
    // down by that much. Without a camera there is no edge to measure, so three times the holder's
    // shift is used.
    const float bottomDrop = gameCam ? bottomBefore - bottomAfter : 3 * yMainCamera;
    auto lower = [](engine::Transform* t, float by) {
        if (!t) return;
        engine::Vector3 p = t->localPosition();
        t->SetLocalPosition({p.x, p.y - by, p.z});
    };
    lower(tfMainCamera, yMainCamera);
    lower(tfGun, bottomDrop);
    lower(tfBottom, bottomDrop);
    if (tfBottom) {
        engine::Vector3 p = tfBottom->localPosition();
        tfBottom->SetLocalPosition({p.x, p.y, 0});
    }
    lower(canvasBG, bottomDrop);
    if (canvasBG) {
        engine::Vector3 p = canvasBG->position();
        canvasBG->SetPosition({p.x, p.y, 90});
    }
    offsetCam = fit.offsetCam;
    isVeryThinScreen = true;
}

void CameraController::ShakeCamera() {
    // A request made during a shake is dropped, so shakes do not stack.
    if (isCamShaking || !gameCam) return;
    isCamShaking = true;
    // The tween may finish after this component is destroyed, so the callback checks the watch
    // before it touches the flag.
    engine::LifeWatch self = Watch();
    engine::Tweens::ShakePosition(gameCam->transform(), 0.1f, 0.1f, 10, 90, true)->OnComplete([this, self] {
        if (!self.expired()) isCamShaking = false;
    });
}

void CameraController::CameraOrMapMove() {
    // A listener may subscribe another; walk a copy and drop the dead ones afterwards.
    auto current = listeners_;
    for (const Subscription& s : current) {
        // Checked just before each call, because an earlier listener in this same walk may have
        // destroyed the owner of a later one.
        if (!s.owner.expired()) s.listener();
    }
    std::erase_if(listeners_, [](const Subscription& s) { return s.owner.expired(); });
}

void CameraController::OnCameraOrMapMove(const engine::Lifetime& owner, Listener listener) {
    listeners_.push_back({owner.Watch(), std::move(listener)});
}

// Tests against the main camera, or gameCam when there is none; with neither, nothing counts as
// visible.
bool CameraController::IsObjectVisible(const engine::Renderer& renderer) const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) cam = gameCam;
    return cam && cam->IsVisible(renderer.bounds());
}

}  // namespace hexpop
