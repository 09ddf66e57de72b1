#pragma once
#include "engine/core/Component.h"

namespace hexpop {

// The first scene's one job: ask the scene loader for the first scene load.
class UILoadingController : public engine::Component {
public:
    void Start() override;
};

}  // namespace hexpop
