/*
 * Each activation resets only the local height; x and z stay unchanged.
 */
#include "presentation/CheerBanner.h"

#include "engine/core/Transform.h"

namespace hexpop {

void CheerBanner::OnEnable() {
    engine::Vector3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, startLocalY, p.z});
}

}  // namespace hexpop
