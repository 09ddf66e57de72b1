#pragma once
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/ContactEvent.h"

namespace engine {

// Box2D's listener: notes contact beginnings and trigger endings while the world steps
// (or while fixtures are removed), for delivery after the step.
class ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(std::vector<ContactEvent>& out) : out_(out) {}
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    std::vector<ContactEvent>& out_;
};

}  // namespace engine
