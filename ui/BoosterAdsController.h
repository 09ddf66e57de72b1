#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "presentation/PoolItem.h"
#include "presentation/TypeAudio.h"
#include "shooter/BulletType.h"

namespace engine {
class Object;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

class SubCharacterController;

// The booster bar beside the helper character. Landed shots charge it (eight steps);
// full, it hands the mode's booster ball to the helper, and a tap on the helper throws
// it onto the launcher. Outside the tutorial levels the booster is released through an
// advert: a rewarded video when the remote switch asks for one and a video is loaded,
// else a forced interstitial when one is loaded, else it is granted at once.
class BoosterAdsController : public engine::Component {
public:
    static inline BoosterAdsController* Instance = nullptr;
    static constexpr float kSteps = 8.0f;

    SubCharacterController* subCharCtr = nullptr;
    engine::Transform* refillBoostMask = nullptr;  // its local y is the fill's top
    engine::Object* boosterMana = nullptr;         // the whole bar
    engine::SpriteRenderer* fillRender = nullptr;  // the fill, stretched up to the mask
    std::array<std::string, 2> fillSprites;        // charging, full
    float emptyPos = -1.65f;
    float fullPos = 1.65f;
    float fillWidth = 0.5f;
    engine::Object* booterReadyEffect = nullptr;
    float stepPos = 0.0f;
    float currentRefillNum = 0.0f;
    engine::Vector3 vRefillBoostMask;
    int currentBoosterType = 0;  // 1 rainbow, 2 water ball, 3 lightning
    bool boosterReady = false;
    bool inTutorialLevel = false;

    // ---- the rest of the level, wired by the scene ------------------------------------
    std::function<engine::Object*(PoolItem)> takeFromPool;
    std::function<void(TypeAudio)> playSound;
    // Tells the player there is no connection (the Wifi popup); the booster stays ready.
    std::function<void()> showWifiPopup;
    std::function<void()> hideTutorialHighlight;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RefillBoosterBar(int numRefill);
    void SetBoosterEquipment();
    int GetBoosterType() const;
    void UseAdsBooster();
    void CBUseAdsBooster();
    void HideBoosterMana();
    void InitBoosterCharacter();

    int CurrentBoosterType() const { return currentBoosterType; }
    bool BoosterReady() const { return boosterReady; }
    // The ready booster can be used now (the helper carries it and is not busy).
    bool CanUseBooster() const;
    // Whether this level has the bar and the helper at all.
    static bool LevelHasBooster(int level);
    static BulletType TypeOf(int boosterType);

private:
    void SetFill(float y);
    // The advert in front of the grant, by the remote switch and what is loaded.
    void ShowBoosterAdvert();
    float shownY_ = 0.0f;
    engine::TweenPtr fillTween_;
};

}  // namespace hexpop
