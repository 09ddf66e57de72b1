#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

// The clouds over a chapter that is about to open: they drift apart and thin out.
class MapCloudEffect : public engine::Component {
public:
    engine::Transform* cloudLeft = nullptr;
    engine::Transform* cloudRight = nullptr;
    std::vector<engine::SpriteRenderer*> clouds;
    float time = 1.0f;

    void MoveClouds();
};

}  // namespace hexpop
