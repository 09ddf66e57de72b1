#pragma once
#include <array>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace hexpop {

// The glass pipe of the victory sequence: six slots that the shots left fill, three
// stars that light at one, three and six filled slots, and the crown of the sixth.
// A star first glows while it is the newest, then settles as lit.
class VictoryPipe : public engine::Component {
public:
    static constexpr int kSlots = 6;
    static constexpr std::array<int, 3> kStarSlots{1, 3, 6};

    engine::Image* victoryPipeBar = nullptr;  // the liquid, filled 0..1 from the left
    std::array<engine::Image*, 3> starsUnactive{};
    std::array<engine::Image*, 3> starsActive{};
    std::array<engine::Image*, 3> starsGlow{};
    std::array<engine::Text*, 3> numbersUnactive{};
    std::array<engine::Text*, 3> numbersActive{};
    engine::Image* crownUnactive = nullptr;
    engine::Image* crownActive = nullptr;
    engine::Image* pipeGlowEffect = nullptr;  // flares at the mouth when a bubble goes in
    std::array<engine::Image*, 3> starActiveEffects{};  // a burst as a star lights

    // An empty pipe: nothing lit, the unlit stars at scale 0 until they pop in.
    void Prepare();
    void PopInStars(float time);

    float Fill() const { return fill_; }
    void SetFill(float fill);
    // Lights the star that `filledSlots` earns, if any and not yet lit.
    void UpdateStars(int filledSlots);
    // The glowing star settles as lit.
    void SettleGlowingStar();
    // The unlit crown fades, then the lit one appears.
    void ActiveCrown(float fadeTime, float appearTime);
    bool CrownLit() const { return crownLit_; }
    // Stars lit or glowing.
    int LitStars() const { return litStars_; }
    int GlowingStar() const { return glowing_; }
    void FlareMouth();

private:
    void LightStar(int index);

    float fill_ = 0;
    int litStars_ = 0;
    int glowing_ = -1;
    bool crownLit_ = false;
};

}  // namespace hexpop
