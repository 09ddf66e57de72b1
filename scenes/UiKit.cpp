/*
 * Creates interface objects by layering small steps: Element makes an object with a RectTransform,
 * Placed positions it, Picture and Label add a graphic to it, and PictureButton turns a picture
 * into a button. A screen starts with one of the two canvas builders and passes its transform down
 * as the parent. Each builder returns the component it added last, so callers can go on adjusting
 * it. Position and Size read a layout from the scene settings instead of creating anything.
 */
#include "scenes/UiKit.h"

#include "engine/core/Object.h"
#include "engine/render/Fonts.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/SceneSettings.h"

namespace hexpop::UiKit {

engine::Canvas* OverlayCanvas(const std::string& name, int sortingOrder) {
    engine::EventSystem::Install();
    engine::Object* o = engine::Object::Create(name);
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(kReference);
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
}

// Differs from OverlayCanvas in how it is ordered: it joins the "UI" sorting layer and sits
// planeDistance from the camera, where the overlay takes a sorting order number.
engine::Canvas* CameraCanvas(const std::string& name, engine::Camera* camera, float planeDistance) {
    engine::EventSystem::Install();
    engine::Object* o = engine::Object::Create(name);
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(planeDistance);
    canvas->SetReferenceResolution(kReference);
    canvas->SetSortingLayerName("UI");
    return canvas;
}

engine::RectTransform* Element(const std::string& name, engine::Transform* parent) {
    engine::Object* o = engine::Object::Create(name, parent);
    return o->AddComponent<engine::RectTransform>();
}

engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                              engine::Vector2 size, engine::Vector2 anchor) {
    engine::RectTransform* rt = Element(name, parent);
    rt->Place(anchor, position, size);
    return rt;
}

engine::Image* Backdrop(const std::string& name, engine::Transform* parent, engine::Color color) {
    engine::RectTransform* rt = Element(name, parent);
    rt->Stretch();
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const std::string& sprite,
                       engine::Vector2 position, engine::Vector2 size, bool sliced) {
    engine::RectTransform* rt = Placed(name, parent, position, size);
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    // An empty name leaves the image without a sprite and skips the library, which suits plain
    // boxes that only get a colour.
    if (!sprite.empty()) image->SetSprite(engine::SpriteLibrary::Load(sprite));
    // A sliced picture may take any proportions, as a panel or wide button does; any other keeps
    // the sprite's own, so it can cover less than `size`.
    if (sliced) {
        image->SetType(engine::ImageType::Sliced);
    } else {
        image->SetPreserveAspect(true);
    }
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                    engine::Color color, engine::Vector2 position, engine::Vector2 size, bool bold) {
    engine::RectTransform* rt = Placed(name, parent, position, size);
    auto* label = rt->gameObject().AddComponent<engine::Text>(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetFont(bold ? engine::Fonts::kDefaultBold : engine::Fonts::kDefault);
    // Labels often lie over something that can be pressed, such as the caption of a PictureButton,
    // and must not catch the press meant for it.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* PictureButton(const std::string& name, engine::Transform* parent, const std::string& sprite,
                              engine::Vector2 position, engine::Vector2 size, const std::string& caption,
                              int fontSize, bool sliced) {
    engine::Image* image = Picture(name, parent, sprite, position, size, sliced);
    auto* button = image->gameObject().AddComponent<engine::Button>();
    // The caption is a child of the picture, as large as the button and 4 units off its centre.
    // "PlayButton" gets a child named "PlayButtonLabel"; with an empty caption no child is made.
    if (!caption.empty()) {
        Label(name + "Label", &image->transform(), caption, fontSize, engine::Color::White(), {0, 4}, size);
    }
    return button;
}

// The key is extended with a fixed suffix, so "play" looks up "play.position" and Size looks up
// "play.size".
engine::Vector2 Position(const SceneSettings& s, const std::string& key, engine::Vector2 fallback) {
    return s.Vec2(key + ".position", fallback);
}

engine::Vector2 Size(const SceneSettings& s, const std::string& key, engine::Vector2 fallback) {
    return s.Vec2(key + ".size", fallback);
}

}  // namespace hexpop::UiKit
