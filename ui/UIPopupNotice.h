#pragma once
#include <functional>
#include <string>

#include "ui/UIPopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace hexpop {

// A popup that says one thing: why a level cannot be played, for instance. Its button
// shows only when there is somewhere to go.
class UIPopupNotice : public UIPopupBase {
public:
    engine::Text* titleText = nullptr;
    engine::Text* messageText = nullptr;
    engine::Button* actionBtn = nullptr;
    engine::Text* actionText = nullptr;

    void Show(const std::string& title, const std::string& message, const std::string& action,
              std::function<void()> onAction);

    const std::string& ShownTitle() const { return title_; }
    const std::string& ShownMessage() const { return message_; }

protected:
    void WireButtons() override;

private:
    std::function<void()> onAction_;
    std::string title_;
    std::string message_;
};

}  // namespace hexpop
