#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/device/AppEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/scenes/SceneTestSupport.h"
#include "ui/UIPopupBase.h"
#include "ui/UIPopupController.h"

namespace popuptest {

// Where an element of the popup canvas is on the screen (its world units are pixels).
inline engine::Vector2 CentreOf(const std::string& name) {
    engine::Object* o = engine::Object::Find(name);
    if (!o) return {-1000, -1000};
    auto* rt = o->GetComponent<engine::RectTransform>();
    engine::Vector2 corners[4];
    rt->GetWorldCorners(corners);
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// A tap with the real pointer on a named element, after its popup has finished opening.
inline void Tap(scenetest::Finger& finger, const std::string& name, int taps = 1) {
    engine::Runtime::RunFrames(50);
    const engine::Vector2 at = CentreOf(name);
    for (int i = 0; i < taps; ++i) finger.input.Press(at).Wait(1).Release().Wait(1);
    finger.Play();
}

inline hexpop::UIPopupController* Popups() { return hexpop::UIPopupController::Instance; }

template <typename T>
T* Popup(hexpop::UIPopupController::ShowPopup which) {
    return Popups()->GetPopup<T>(which);
}

inline bool Shows(hexpop::UIPopupController::ShowPopup which) {
    hexpop::UIPopupBase* popup = Popups()->GetPopup(which);
    return popup && popup->IsOpenAndSteady();
}

inline int RunUntilShown(hexpop::UIPopupController::ShowPopup which, int maxFrames = 600) {
    return scenetest::MainGameScene::RunUntil([which] { return Shows(which); }, maxFrames);
}

}  // namespace popuptest
