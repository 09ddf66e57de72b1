#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "presentation/ScreenFit.h"

namespace engine {
class Camera;
class Object;
class Renderer;
class Transform;
}  // namespace engine

namespace hexpop {

// Fits the level view to the screen's shape, shakes the camera, and tells listeners
// whenever the camera or the board has moved.
class CameraController : public engine::Component {
public:
    using Listener = std::function<void()>;

    engine::Object* wallLeft = nullptr;
    engine::Object* wallRight = nullptr;
    // The interface's scaler: told to match by height (1) or width (0).
    std::function<void(float match)> canvasScaler;
    float topRecHeight = 0;  // height of the top interface area, in interface units
    engine::Transform* tfMainCamera = nullptr;  // the camera's holder
    engine::Transform* tfGun = nullptr;
    engine::Transform* tfBottom = nullptr;
    engine::Transform* canvasBG = nullptr;
    static inline float yMainCamera = 0;
    float thinScreenYOffset = 0;
    float offsetCam = 0;
    engine::Camera* gameCam = nullptr;
    float bubbleSize = 11.07f;  // board width in world units that must fit the screen
    bool isVeryThinScreen = false;
    bool isCamShaking = false;

    void Awake() override;

    // Applies the layout for the current screen size (engine::Screen).
    void FixScreen();
    // Applies the layout for a given screen size (what FixScreen does with the real one).
    void FixScreen(int width, int height);
    void ShakeCamera();
    // Raises OnCameraOrMapMove.
    void CameraOrMapMove();
    // Listeners die with their owner.
    void OnCameraOrMapMove(const engine::Lifetime& owner, Listener listener);
    bool IsObjectVisible(const engine::Renderer& renderer) const;
    float ScreenRatio() const;
    bool IsVeryThinScreen() const { return isVeryThinScreen; }
    engine::Camera* GameCam() const { return gameCam; }

private:
    struct Subscription {
        engine::LifeWatch owner;
        Listener listener;
    };
    std::vector<Subscription> listeners_;
};

}  // namespace hexpop
