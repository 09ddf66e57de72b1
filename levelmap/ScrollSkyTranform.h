#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class SpriteRenderer;
}

namespace hexpop {

// Drifts its child sprites in one direction and, when looping, moves the part that has
// left the view to the far end of the row, so the drift never ends.
class ScrollSkyTranform : public engine::Component {
public:
    engine::Vector2 speed{10, 10};
    engine::Vector2 direction{-1, 0};
    bool isLinkedToCamera = false;
    bool isLooping = false;
    std::vector<engine::SpriteRenderer*> backgroundPart;
    engine::Vector2 repeatableSize;
    float dist = 0;
    float leftBorder = 0;
    float rightBorder = 0;
    float topBorder = 0;
    float bottomBorder = 0;

    void Start() override;
    void Update() override;

private:
    bool DueForWrap(const engine::SpriteRenderer& part) const;
};

}  // namespace hexpop
