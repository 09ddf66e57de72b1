#pragma once
#include <string>

#include "engine/core/Vector.h"

namespace engine {
class Button;
class Canvas;
class Camera;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class SceneSettings;

// Small builders for the menu screens' interface: every element is a RectTransform with
// at most one graphic, placed by its centre in the parent's rectangle.
namespace UiKit {

constexpr engine::Vector2 kReference{720, 1280};

// A screen-overlay canvas at the reference resolution, drawn above the world.
engine::Canvas* OverlayCanvas(const std::string& name, int sortingOrder);
// A canvas that fills the camera's view, sorted with the world's sprites.
engine::Canvas* CameraCanvas(const std::string& name, engine::Camera* camera, float planeDistance);

engine::RectTransform* Element(const std::string& name, engine::Transform* parent);
engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                              engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f});
// A stretched element with a plain colour (a backdrop; it takes presses).
engine::Image* Backdrop(const std::string& name, engine::Transform* parent, engine::Color color);
engine::Image* Picture(const std::string& name, engine::Transform* parent, const std::string& sprite,
                       engine::Vector2 position, engine::Vector2 size, bool sliced = false);
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
                    engine::Color color, engine::Vector2 position, engine::Vector2 size, bool bold = true);
// A picture that presses like a button, with an optional caption over it.
engine::Button* PictureButton(const std::string& name, engine::Transform* parent, const std::string& sprite,
                              engine::Vector2 position, engine::Vector2 size, const std::string& caption = "",
                              int fontSize = 40, bool sliced = false);

// The settings of the element at `key`: "<key>.position" and "<key>.size" with fallbacks.
engine::Vector2 Position(const SceneSettings& s, const std::string& key, engine::Vector2 fallback);
engine::Vector2 Size(const SceneSettings& s, const std::string& key, engine::Vector2 fallback);

}  // namespace UiKit

}  // namespace hexpop
