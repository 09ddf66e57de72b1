/*
 * Records a pool key with the scale to restore later.
 */
#include "presentation/IndexObj.h"

#include "engine/core/Transform.h"

namespace hexpop {

void IndexObj::SetIndex(int newIndex) {
    index = newIndex;
    localScale = transform().localScale();
}

}  // namespace hexpop
