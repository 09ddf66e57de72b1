#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace hexpop {

// Carried by every pooled visual: which pool it belongs to and the scale it was
// registered with (restored when it comes back).
class IndexObj : public engine::Cloneable<IndexObj> {
public:
    int index = 0;
    engine::Vector3 localScale{1, 1, 1};

    int GetIndex() const { return index; }
    // Stores the key and the object's current local scale.
    void SetIndex(int newIndex);
};

}  // namespace hexpop
