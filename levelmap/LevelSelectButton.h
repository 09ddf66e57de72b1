#pragma once
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Object;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace hexpop {

class LevelSelectButtonSpawner;
class MapCloudEffect;

// One level's button on the map: its number, its look by mode and state (locked, won,
// won with three stars, next), its stars and crown, and the tap that opens the level.
class LevelSelectButton : public engine::Cloneable<LevelSelectButton> {
public:
    // Index into the mode's four sprites.
    enum State { Locked = 0, Won = 1, WonThreeStars = 2, Next = 3 };

    engine::TextRenderer* levelNumber = nullptr;
    engine::Object* starObj = nullptr;
    std::array<engine::SpritePtr, 4> btnSprites_mode1;
    std::array<engine::SpritePtr, 4> btnSprites_mode2;
    std::array<engine::SpritePtr, 4> btnSprites_mode3;
    engine::SpriteRenderer* sprButton = nullptr;
    std::array<engine::SpriteRenderer*, 3> sprStars{};
    engine::Object* crownObj = nullptr;
    int currentID = 0;
    int iMode = 1;
    bool isUnlocked = false;
    bool onAnimSelect = false;
    float radius = 0.8f;  // tap area, world units before scale
    int numberFontSize = 56;  // for one or two digits; longer numbers shrink to fit

    LevelSelectButtonSpawner* spawner = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;

    // Draws level id of mode 1..3 from the profile.
    void RefreshDisplay(int id, int mode);
    void OnSelect();
    // The stars (and crown) of the level just won appear one by one; with isNextChapter
    // the clouds over the next chapter part as well. onFinished runs at the end.
    void ShowCrownEffect(MapCloudEffect* cloudEffect, bool isNextChapter, std::function<void()> onFinished);
    engine::Routine DoShowCrownEffect(MapCloudEffect* cloudEffect, bool isNextChapter, std::function<void()> onFinished);

    int state() const { return state_; }
    bool tappable() const { return tappable_; }
    bool available() const { return available_; }
    // Whether a world point lies on the button.
    bool Contains(engine::Vector2 world) const;

private:
    const std::array<engine::SpritePtr, 4>& SpritesOf(int mode) const;
    void ShowStars(int stars);

    int state_ = Locked;
    bool tappable_ = false;
    bool available_ = true;
};

}  // namespace hexpop
