#pragma once
#include "engine/core/Component.h"

namespace hexpop {

class GameController;
class EffectController;
class CameraController;
class MapMoverController;
class GunController;
class BubbleManager;
class ThemeManager;
class CurveLineController;
class Bullet;

// The registry of the level scene: where the scene's controllers find each other. The
// scene builder fills the references; the registry only holds them.
//
// At its creation it marks the level as not started yet (State Waiting), asks for 60
// frames per second and records the level start for analytics.
class ObjectInstanceManager : public engine::Cloneable<ObjectInstanceManager> {
public:
    static inline ObjectInstanceManager* instance = nullptr;

    GameController* gameController = nullptr;
    EffectController* effectController = nullptr;
    CameraController* cameraController = nullptr;
    MapMoverController* mapMoverController = nullptr;
    GunController* gunController = nullptr;
    BubbleManager* bubbleManager = nullptr;
    ThemeManager* themeManager = nullptr;
    CurveLineController* lineController = nullptr;
    Bullet* bullet = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The registry of the running level scene, looked up when none has registered yet.
    static ObjectInstanceManager* Get();

private:
    static void SendLevelStartEvents(int level);
};

}  // namespace hexpop
