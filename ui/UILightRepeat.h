#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hexpop {

// A glint that breathes: while enabled, the text and/or image fade from fromAlpha to
// toAlpha and back, over and over, resting waitDelay after every other fade.
class UILightRepeat : public engine::Component {
public:
    engine::Text* text = nullptr;
    engine::Image* image = nullptr;
    float duration = 0.5f;
    float delayStart = 0;
    float waitDelay = 0;
    float fromAlpha = 1;
    float toAlpha = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Repeat();
    void SetAlpha(float alpha);
};

}  // namespace hexpop
