#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "foundation/BubbleData.h"
#include "shooter/BulletType.h"

namespace engine {
class Routine;
class SpriteRenderer;
}  // namespace engine

namespace hexpop {

class BubbleManager;
class Bullet;
class GameController;
class GunController;

// The next bubble, shown beside the launcher. It takes the level's scripted colours
// first, then random colours among those still on the board by the no-repeat rule,
// and travels into the launcher after each shot.
class BulletPreload : public engine::Cloneable<BulletPreload> {
public:
    engine::SpriteRenderer* bulletRender = nullptr;
    BubbleData bulletData;
    engine::Vector3 scale{0.8f, 0.8f, 1.0f};  // the preview's display scale
    BulletState state = BulletState::Stop;
    BulletType type = BulletType::Normal;
    bool isMoving = false;
    engine::Vector2 bubblePos;  // rest local position, taken at creation
    std::vector<BubbleColor> colorHistory;

    const BubbleManager* bubbleManager = nullptr;
    GameController* gameCtr = nullptr;
    GunController* gunCtr = nullptr;

    static constexpr float kTravelSeconds = 0.25f;

    // The low-shots warning of the popup layer (wired by the scene).
    std::function<void()> showWarningPopup;

    void Awake() override;

    void SetSprite(const BubbleData& data);
    // The next colour: the level's next scripted colour, else a random one.
    void CheckAvailableBubble();
    BubbleData GetAvailableBubble();
    // A colour gone from the board is replaced by one still there.
    void CheckLiveBubble();
    void MoveToGun(float delay);
    void Reset();
    void SetVisible(bool visible);
    bool IsVisible() const;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine Travel(float delay);
    void FindSceneServices();
    BubbleData NormalRecord(BubbleColor colour) const;
    void ShowWarningPopup();
};

}  // namespace hexpop
