#pragma once
#include "engine/core/Component.h"

namespace hexpop {

class PoolObj;

// What the bubble pool needs from the component of a bubble object. The bubble
// component derives from this and does the parts that only it knows.
class PooledBubble : public engine::Component {
public:
    // Catalogue ID of the record the bubble now shows.
    virtual int PooledRecordID() const = 0;
    // Shows catalogue record `ID` (its sprite data).
    virtual void SetPooledRecord(int ID) = 0;
    virtual void ResetCollider() = 0;
    // Drawing layer "Default", the inner picture unrotated at scale 1 and local position
    // 0, physics layer "Bubble", colour fully opaque.
    virtual void ResetAppearance() = 0;
    // The bubble's state (marks, rotation, references), with or without its scale.
    virtual void ResetState(bool resetScale) = 0;
    // On return: removes its animation, hands its child object, animated object and both
    // items back to `pool`, clears its cached neighbours and rotating borders, resets its
    // state with the scale, removes its shadow.
    virtual void ReleaseToPool(PoolObj& pool) = 0;
};

}  // namespace hexpop
