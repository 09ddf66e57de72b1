#pragma once
#include "autoplay/LauncherParts.h"
#include "engine/core/Component.h"

namespace autoplay {

// Writes down what the player does in the level, for a replay: every shot the launcher
// fires with its aim, every swap, each at the frame the launcher took it. Reads only, so
// a recorded game is the same game as one that is not.
class ActionRecorder : public engine::Component {
public:
    void Start() override;
    // After every Update: the launcher has acted on this frame's input by then.
    void LateUpdate() override;

private:
    LauncherParts parts_;
    int startFrame_ = 0;
    bool wasFlying_ = false;
    bool wasSwapping_ = false;
    bool wasThrowing_ = false;
};

}  // namespace autoplay
