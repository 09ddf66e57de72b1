#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace hexpop {

// The plain end-of-level panel: a title, a line of text and the "Retry" and "Next"
// buttons. It stands in for the win and lose popups until those exist.
class ResultPanel : public engine::Component {
public:
    engine::Object* root = nullptr;  // hidden until the level ends
    engine::Text* title = nullptr;
    engine::Text* message = nullptr;
    engine::Button* retryBtn = nullptr;
    engine::Button* nextBtn = nullptr;

    std::function<void()> onRetry;
    std::function<void()> onNext;

    void Awake() override;

    void Show(const std::string& titleText, const std::string& messageText, bool nextAvailable);
    void Hide();
    bool IsShown() const { return shown_; }
    const std::string& ShownTitle() const { return shownTitle_; }
    const std::string& ShownMessage() const { return shownMessage_; }

private:
    void Wire();

    bool wired_ = false;
    bool shown_ = false;
    std::string shownTitle_;
    std::string shownMessage_;
};

}  // namespace hexpop
