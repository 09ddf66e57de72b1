#pragma once
#include <string>
#include <vector>

namespace engine {
class Object;
class Transform;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

enum class DotType : int { Normal = 0, Special = 1 };

// One aiming dot: a pooled object, where it is along the path from the launcher, and
// whether it shows a normal or a booster sprite.
struct Dot {
    engine::Object* object = nullptr;
    engine::Transform* dot = nullptr;
    engine::SpriteRenderer* render = nullptr;
    float distance = 0.0f;
    DotType type = DotType::Normal;
};

// Authored sprites of one dot type (Normal: one per bubble colour).
struct DotData {
    DotType type = DotType::Normal;
    std::vector<std::string> listSprite;
};

}  // namespace hexpop
