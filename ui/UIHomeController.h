#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Camera;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace hexpop {

// The title screen: the camera glides down from the sky to the ground, the logo and the
// play button pop up, and play leads to the level map (or, on the very first launch,
// straight into level 1).
class UIHomeController : public engine::Component {
public:
    static inline UIHomeController* Instance = nullptr;

    bool cameraFit = false;  // very tall screens keep the home's width in view
    engine::Camera* cam = nullptr;
    engine::Transform* backgroundObj = nullptr;
    engine::Transform* mainCam = nullptr;
    engine::Button* playBtn = nullptr;
    engine::Transform* bottomBG = nullptr;
    engine::Transform* topBG = nullptr;
    engine::Transform* logo = nullptr;
    engine::SkeletonAnimation* catFlyAnim = nullptr;
    bool firstTimeOpenApp = false;
    bool displayHomeAds = false;
    float bgHeight = 10.08f;
    float bottomBgHeight = 12.8f;
    float minCamY = 0;
    float maxCamY = 0;

    float baseHalfHeight = 6.4f;  // the camera's half-height the home is drawn for
    float homeWidth = 7.2f;       // world width kept in view on very tall screens
    float logoScale = 0.475f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayButtonClick();
    void ShowHomeAds();
    void CalculateTopBottomCam();

    bool IntroDone() const { return introDone_; }

private:
    engine::Routine Intro();
    void FitTallScreen();

    bool introDone_ = false;
    bool leaving_ = false;
};

}  // namespace hexpop
