#pragma once
#include "engine/backend/EngineModules.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace uitest {

// An empty running scene with a screen-space canvas on a 720 x 1280 screen (one canvas
// unit per pixel, world units = screen pixels), and helpers to press like a finger.
struct UiFixture {
    rendertest::RenderReset reset;
    engine::Canvas* canvas = nullptr;

    UiFixture() {
        engine::InstallEngineModules();
        engine::EventSystem::Reset();
        engine::SceneManager::Register("Ui", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Ui");
        canvas = engine::Object::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    ~UiFixture() { engine::EventSystem::Reset(); }

    // An element under parent (the canvas by default), anchored at a point with a size.
    engine::Object* Element(const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                            engine::Vector2 size, engine::Transform* parent = nullptr) {
        engine::Object* o = engine::Object::Create(name, parent ? parent : &canvas->transform());
        o->AddComponent<engine::RectTransform>()->Place(anchor, position, size);
        return o;
    }
    engine::Image* ImageElement(const std::string& name, engine::Vector2 anchor, engine::Vector2 position,
                                engine::Vector2 size, engine::Transform* parent = nullptr) {
        return Element(name, anchor, position, size, parent)->AddComponent<engine::Image>();
    }

    // One frame with a pointer event; returns whether the interface took the pointer.
    bool Frame(engine::PointerEventType type, engine::Vector2 at) {
        engine::Input::QueuePointerEvent({type, at, 0});
        engine::Runtime::RunFrames(1);
        return engine::Input::IsPointerConsumed();
    }
    bool Press(engine::Vector2 at) { return Frame(engine::PointerEventType::Down, at); }
    bool Move(engine::Vector2 at) { return Frame(engine::PointerEventType::Move, at); }
    bool Release(engine::Vector2 at) { return Frame(engine::PointerEventType::Up, at); }
    bool Idle() {
        engine::Runtime::RunFrames(1);
        return engine::Input::IsPointerConsumed();
    }
};

}  // namespace uitest
