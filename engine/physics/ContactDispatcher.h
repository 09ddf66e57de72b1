#pragma once
#include "engine/physics/ContactEvent.h"

namespace engine {

// Hands a contact change to the components of both sides: OnCollisionEnter2D for solid
// pairs, OnTriggerEnter2D / OnTriggerExit2D when either side is a trigger. Each side's
// collider object hears it, and so does its body's object when that is another one.
// A side that was destroyed in the meantime is skipped, and so is the whole contact
// when the other side is gone (there is nothing left to hand over).
class ContactDispatcher {
public:
    static void Deliver(const ContactEvent& event);
};

}  // namespace engine
