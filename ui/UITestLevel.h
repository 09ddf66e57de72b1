#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace hexpop {

// The developer's level picker (hexpop --scene TestLevel): type a level number and go
// straight into it. Anything but the number of a level that ships is refused, with why.
class UITestLevel : public engine::Component {
public:
    engine::Text* text = nullptr;       // shows the current level
    engine::InputField* input = nullptr;
    engine::Text* message = nullptr;    // why a level was refused

    void Start() override;
    // Goes into the typed level; returns false (and says why) when it is refused.
    bool LoadScene();

    // The level a typed text names, or nullopt with the reason in `why`.
    static std::optional<int> ParseLevel(const std::string& typed, std::string& why);
};

}  // namespace hexpop
