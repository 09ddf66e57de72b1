#pragma once
#include "engine/core/Component.h"

namespace hexpop {

class PoolObj;

// What the item pool needs from the component of an item object.
class PooledItem : public engine::Component {
public:
    virtual int PooledRecordID() const = 0;
    // Shows item record `ID`.
    virtual void SetPooledRecord(int ID) = 0;
    // Drawing layer "Default", the inner picture unrotated at scale 1 and local position
    // 0, physics layer "Bubble", colour fully opaque.
    virtual void ResetAppearance() = 0;
    // On return: hands its animated object back to `pool` and resets itself.
    virtual void ReleaseToPool(PoolObj& pool) = 0;
};

}  // namespace hexpop
