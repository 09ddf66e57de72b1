/*
 * Starts tweens that slide the two cloud transforms to local x -8 and 8 while the listed sprites
 * fade to 0.25, all over the same time.
 */
#include "levelmap/MapCloudEffect.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace hexpop {

void MapCloudEffect::MoveClouds() {
    if (cloudLeft) engine::Tweens::LocalMoveX(*cloudLeft, -8.0f, time);
    if (cloudRight) engine::Tweens::LocalMoveX(*cloudRight, 8.0f, time);
    for (engine::SpriteRenderer* cloud : clouds) {
        if (cloud) engine::Tweens::Fade(*cloud, 0.25f, time);
    }
}

}  // namespace hexpop
