#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "foundation/GameEnums.h"
#include "presentation/PoolItem.h"
#include "shooter/BulletType.h"
#include "shooter/Dot.h"
#include "shooter/FirstTouchState.h"
#include "shooter/TaughtAction.h"

namespace engine {
class Camera;
class Object;
class Routine;
class TextRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

class Bubble;
class Bullet;
class BulletPreload;
class GameController;

// The launcher at the bottom of the board. It reads the single touch every frame and
// decides whether it is an aim up, a pull-back aim down, a tap that swaps the two
// waiting bubbles, or a tap on the booster trigger; while an aim is valid it draws the
// predicted path as a stream of moving dots, and on release it fires. It also keeps the
// move counter's text and its effects.
class GunController : public engine::Cloneable<GunController> {
public:
    // ---- authored ----------------------------------------------------------------------
    Bullet* bullet = nullptr;
    BulletPreload* bulletPreload = nullptr;
    engine::Transform* bulletTr = nullptr;
    engine::Transform* bulletPreloadTr = nullptr;
    std::vector<DotData> dotDatas;
    int dotCount = 30;
    float dotDistance = 0.45f;  // spacing of dots along the path
    float dotSpeed = 1.8f;      // units per second the dots stream outwards
    float maxAnlge = 80.0f;     // largest angle between the aim and straight up (or down)
    float maxRotate = 0.0f;     // authored; nothing reads it
    engine::Camera* cam = nullptr;
    engine::Transform* circle = nullptr;  // centre of the swap circle
    engine::Vector2 gunUIPosOffset;        // offset of the aiming origin, screen pixels
    engine::Vector2 gunCenter{0.0f, 0.0f};  // local centre of the swap rotation
    engine::TextRenderer* txtNumberShoot = nullptr;
    engine::Color colorTextWarning{1.0f, 0.3f, 0.25f, 1.0f};
    engine::Color colorTextNormal = engine::Color::White();

    // ---- state ---------------------------------------------------------------------------
    engine::Vector2 gunPos;
    engine::Vector2 gunUIPos;
    engine::Vector2 circleUIPos;
    bool isSwitchingBooster = false;
    bool switchingBubble = false;
    engine::Vector2 bulletLocalPos;
    engine::Vector2 preloadLocalPos;
    engine::Vector2 firstPressPos;
    engine::Vector2 pressPos;
    engine::Vector2 lineDirect;
    engine::Vector2 lastShotDirection;  // on the screen, up is +y: what the last shot was fired along
    std::vector<engine::Vector2> dotPath;
    std::vector<Dot> listDotDisable;
    std::vector<Dot> listDotActive;  // from the launcher outwards
    std::map<DotType, std::vector<engine::SpritePtr>> dotDic;
    float timeWaitAddDot = 0.0f;
    double lastShootTime = 0.0;
    engine::RoutineHandle waitAddDot = 0;
    FirstTouchState firstState = FirstTouchState::None;
    bool preTriggerBooster = false;
    engine::RoutineHandle countIE = 0;
    bool effNumberRunning = false;
    bool txtNumberShotBusy = false;
    GameController* gameCtr = nullptr;
    // The booster bar and the characters, wired by the scene.
    std::function<bool()> adsBoosterReady;    // a charged booster waits for the trigger tap
    std::function<void()> useAdsBooster;      // the tap on the booster trigger
    std::function<void()> playShootPose;      // the main character reacts to a shot
    std::function<void()> onLowMoves;         // moves have just run low
    std::function<void()> onMovesGranted;     // extra moves came in (the out-of-moves reward)
    // The tutorials: what a running tutorial lets through, its highlight and its finger.
    std::function<TaughtAction()> tutorialAction;
    std::function<void()> hideTutorialHighlight;
    std::function<void()> removeTutorialFinger;

    static constexpr float kShotGate = 0.5f;         // seconds between two shots
    static constexpr float kTopDeadZone = 200.0f;    // pixels at the top of the screen that never aim
    static constexpr float kSwapCircleRadius = 1.53f;
    static constexpr float kSwapRadius = 0.9f;
    static constexpr int kWarningShots = 3;

    void Start() override;
    void Update() override;

    void UpdateUIPos();
    void InputHandle();
    void ShootBullet();
    void SwapBubble();
    void SwitchType();
    void SetDotPath(const std::vector<engine::Vector2>& path, BubbleColor colour, BulletType bulletType);
    void ResetDirectLine(bool keepAiming = false);
    void HideAllAimingDots();
    void ResetFinishGame();
    void ResetDirectLineFinishGame();
    static bool IsSpecialBooster(BulletType type);

    // Whether the aim direction lies within maxAnlge of the axis (straight up or down).
    static bool IsWithinAngle(engine::Vector2 direction, engine::Vector2 axis, float maxAngle);
    bool IsSwithchArea(engine::Vector2 screenPos) const;
    bool IsBoosterTriggerArea(engine::Vector2 screenPos) const;

    // ---- move counter ------------------------------------------------------------------------
    void UpdateMove(int value);
    void UpdateMoveWithEffect(int value);
    void StartTextEffect(int value);
    void UpdateMoveWithEffect3(Bubble* bubble, int value);
    void UpdateMoveByBombPoison(Bubble* bubble, int value, int showValue);
    void BeforeAnimUpdateMove();
    void UpdateOutOfMoveBonus(int value);
    void EffectNumberShoot();
    // The text of a number popup: "+5" for a gain, "-3" for a loss.
    static std::string NumberText(int value);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine StartSwap();
    engine::Routine WaitAddDot();
    engine::Routine BlinkNumber();
    engine::Routine NumberFlyToCounter(engine::Object* number, engine::Vector3 from, int value, bool bombPoison,
                                       int showValue);
    void FindSceneServices();
    void CreateDot();
    Dot GetDot(BubbleColor colour, BulletType bulletType);
    void SetDotSprite(Dot& dot, BubbleColor colour, BulletType bulletType);
    void HideDot(Dot& dot);
    void ShowLine(bool fullLine, BubbleColor colour, BulletType bulletType);
    void PlaceDot(Dot& dot);
    void StartBlinkIfWarning();
    void StopBlink();
    void ShowCounter();
    void ShowNumberPopup(int value, PoolItem kind, engine::Vector3 where, bool red, const std::string& text);
    engine::Vector2 WorldToScreen(engine::Vector2 world) const;
    engine::Vector2 ScreenToWorld(engine::Vector2 screen) const;
    // Seams for pieces built later: tutorials, the booster bar, the victory sequence and
    // the main character, and the sound cues.
    bool TutorialRelease(engine::Vector2 touch);
    bool IsAdsBoosterReady() const;
    void UseAdsBooster();
    void SkipVictoryOnRelease();
    void PlayShootPose();
    void PlaySound(const char* cue);

    std::vector<engine::Vector2> polyline;  // scratch for the dots
    int numberEffectsRunning = 0;
};

}  // namespace hexpop
