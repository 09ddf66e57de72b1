#pragma once
#include "engine/core/Component.h"

namespace engine {
class Object;
}

namespace hexpop {

// A banner that stays on screen while the player's progress is not being saved (the
// profile could not be opened, or writes are failing), so nobody plays on believing it is.
class ProgressNotice : public engine::Component {
public:
    engine::Object* banner = nullptr;

    void Start() override;
    void Update() override;

    static bool ProgressIsSaved();

private:
    void Refresh();
};

}  // namespace hexpop
