#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
}

namespace hexpop {

class LevelSelectButtonSpawner;

// Scrolls the level map: the camera follows one finger exactly, glides on with a
// decaying speed after release, and never leaves the limits of the map. The mouse
// wheel and the keyboard scroll it too. It sits on the map camera's object.
class LevelSelectController : public engine::Component {
public:
    static inline LevelSelectController* Instance = nullptr;
    static constexpr float kGlideDecay = 3.5f;  // per second

    engine::Camera* mapCamera = nullptr;
    float panSpeed = 1.0f;
    bool dragging = false;
    float maxY = 0;
    float minY = 0;
    engine::Vector2 velocity;
    engine::Vector2 prevPosition;  // screen pixels
    engine::Vector2 firstV;
    engine::Vector2 deltaV;  // screen pixels per frame
    double currentTime = 0;
    bool touched = false;
    int referenceDpi = 200;
    // Wheel and keyboard: world units per wheel notch, per second of a held arrow key, and a
    // page (in view heights).
    float wheelStep = 1.5f;
    float arrowSpeed = 18.0f;
    float pageFraction = 0.85f;

    LevelSelectButtonSpawner* spawner = nullptr;
    // True while a popup or an animation owns the map.
    std::function<bool()> isBlocked;

    void SetCamToPosition(engine::Vector3 newPos);
    void SetPosition(float x, float y);
    engine::Vector3 ApplyBounds(engine::Vector3 newPos) const;
    void MoveCamera(engine::Vector2 prevScreen, engine::Vector2 curScreen);
    float ScalingFactor() const;
    void SetLimits(float minimum, float maximum);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleTouch();
    void Glide(float dt);
    void HandleWheelAndKeys();
};

}  // namespace hexpop
