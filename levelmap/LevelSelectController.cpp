#include "levelmap/LevelSelectController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Controls.h"
#include "engine/input/MouseWheel.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "levelmap/LevelSelectButtonSpawner.h"
#include "presentation/SoundManager.h"

namespace hexpop {

void LevelSelectController::Awake() {
    if (Instance && Instance != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::Time::SetTargetFrameRate(60);
}

void LevelSelectController::Start() {
    if (spawner) spawner->CalculateTopBottom();
    // Made here, not while the scene is built: the sound player moves itself into the
    // persistent scene as it wakes, which must not happen while the map's objects wake.
    if (SoundManager* sound = SoundManager::EnsureInstance()) {
        // The map has its own tune: whatever played before stops.
        sound->StopBgMusic();
        sound->StopSound(TypeAudio::BG_Home);
        sound->StopBGWin();
        if (!sound->IsPlaying(TypeAudio::BG_SelectLevel)) sound->PlaySound(TypeAudio::BG_SelectLevel);
    }
    SetCamToPosition(transform().position());
}

void LevelSelectController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LevelSelectController::SetLimits(float minimum, float maximum) {
    minY = minimum;
    maxY = std::max(minimum, maximum);
    SetCamToPosition(transform().position());
}

engine::Vector3 LevelSelectController::ApplyBounds(engine::Vector3 newPos) const {
    // NaN from a broken screen conversion must not push the camera off the map.
    if (!std::isfinite(newPos.y)) newPos.y = minY;
    newPos.y = std::clamp(newPos.y, minY, maxY);
    return newPos;
}

void LevelSelectController::SetCamToPosition(engine::Vector3 newPos) { transform().SetPosition(ApplyBounds(newPos)); }

void LevelSelectController::SetPosition(float x, float y) {
    SetCamToPosition({x, y, transform().position().z});
}

float LevelSelectController::ScalingFactor() const {
    const float dpi = engine::Screen::dpi();
    return dpi <= 0 ? 1.0f : static_cast<float>(referenceDpi) / dpi;
}

void LevelSelectController::MoveCamera(engine::Vector2 prevScreen, engine::Vector2 curScreen) {
    if (!mapCamera) return;
    const float previous = mapCamera->ScreenToWorldPoint({0, prevScreen.y, 0}).y;
    const float current = mapCamera->ScreenToWorldPoint({0, curScreen.y, 0}).y;
    engine::Vector3 p = transform().position();
    p.y += (previous - current) * panSpeed;
    SetCamToPosition(p);
}

void LevelSelectController::Update() {
    if (isBlocked && isBlocked()) {
        // A popup or an animation owns the map: nothing glides on behind it.
        deltaV = {};
        touched = false;
        return;
    }
    HandleTouch();
    HandleWheelAndKeys();
}

void LevelSelectController::HandleTouch() {
    const int touches = engine::Input::TouchCount();
    if (touches == 1) {
        const engine::Touch touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                touched = true;
                dragging = false;
                deltaV = {};
                prevPosition = firstV = touch.position;
                currentTime = engine::Time::time();
                break;
            case engine::TouchPhase::Moved:
                if (!touched) {
                    // The finger came down while the map was blocked: it starts here.
                    touched = true;
                    prevPosition = touch.position;
                }
                dragging = true;
                MoveCamera(prevPosition, touch.position);
                deltaV = prevPosition - touch.position;
                prevPosition = touch.position;
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                // A drag that leaves the window comes back as a cancel: it ends like a release.
                touched = false;
                dragging = false;
                break;
            default:
                break;
        }
        return;
    }
    if (touches > 1) {
        // A second finger freezes the glide until every finger is up.
        deltaV = {};
        return;
    }
    if (touched) return;
    Glide(engine::Time::deltaTime());
}

void LevelSelectController::Glide(float dt) {
    if (deltaV.y == 0 && deltaV.x == 0) return;
    deltaV = deltaV - deltaV * (dt * kGlideDecay);
    if (std::fabs(deltaV.y) < 0.01f) deltaV = {};
    if (!mapCamera) return;
    // deltaV is in pixels per frame; the camera moves by the world length of that many pixels.
    const float pixelsToWorld = 2.0f * mapCamera->orthographicSize() / static_cast<float>(std::max(1, mapCamera->pixelHeight()));
    engine::Vector3 p = transform().position();
    const float target = p.y + deltaV.y * pixelsToWorld * ScalingFactor() * 60.0f;
    p.y += (target - p.y) * std::clamp(dt, 0.0f, 1.0f);
    const engine::Vector3 bounded = ApplyBounds(p);
    // At a limit the glide is over.
    if (bounded.y != p.y) deltaV = {};
    transform().SetPosition(bounded);
}

void LevelSelectController::HandleWheelAndKeys() {
    using Action = engine::Controls::Action;
    float step = engine::MouseWheel::Notches() * wheelStep;
    // Arrow keys, the d-pad and the stick scroll for as long as they are held.
    step += engine::Controls::Vertical() * arrowSpeed * engine::Time::deltaTime();
    const float page = mapCamera ? 2.0f * mapCamera->orthographicSize() * pageFraction : 10.0f;
    if (engine::Controls::Pressed(Action::PageUp)) step += page;
    if (engine::Controls::Pressed(Action::PageDown)) step -= page;
    if (engine::Controls::Pressed(Action::Home) && spawner) {
        deltaV = {};
        spawner->MoveCameraToLevel(std::clamp(spawner->LastSelectedLevel, 1, std::max(1, spawner->LastPlayableLevel())), true);
        return;
    }
    if (step == 0) return;
    deltaV = {};
    engine::Vector3 p = transform().position();
    p.y += step;
    SetCamToPosition(p);
}

}  // namespace hexpop
