#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "foundation/BubbleData.h"
#include "foundation/Vec2.h"
#include "shooter/BulletData.h"
#include "shooter/BulletType.h"
#include "shooter/Trajectory.h"

namespace engine {
class Collider2D;
class Object;
class Routine;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace hexpop {

class Bubble;
class BubbleManager;
class GameController;
class GunController;

// The bubble loaded in the launcher. While the player aims it computes, every frame,
// the exact path a shot would take and hands it to the aiming dots; on release it runs
// the same computation once more and flies along the resulting polyline at constant
// speed, then hands the shot to the board.
class Bullet : public engine::Cloneable<Bullet> {
public:
    // ---- authored ----------------------------------------------------------------------
    float speed = 24.0f;         // flight speed, units per second
    float bunlletForce = 4.0f;   // shake force a landing shot gives
    float gForce = -28.0f;       // deceleration the landing shake's swing time is derived from
    float unit = 0.1f;           // length of one probe step of the trajectory
    float unitTriangle = 0.0f;   // authored; nothing reads it
    std::vector<BulletData> listBulletDatas;
    std::array<engine::Object*, 8> effectBulletTrail{};  // Blue, Brown, Green, Pink, Purple, Red, Yellow, booster
    std::vector<engine::SpriteRenderer*> magicCircles;    // coloured rings around the loaded bubble
    std::array<std::string, 8> magicCirclesSpr;           // ring sprite per colour, 7 for none and boosters
    engine::SpriteRenderer* bulletRender = nullptr;
    engine::Collider2D* bulletCol = nullptr;  // trigger of the flying bubble; on once the opening scroll ends
    engine::Transform* bulletTarget = nullptr;  // landing marker (ghost bubble)

    // ---- state ---------------------------------------------------------------------------
    BubbleData bulletData;  // bulletData.color is the shot colour
    engine::Object* child = nullptr;  // booster child object
    engine::Vector2 rootBullet{5.5f, 0.3f};  // launch point; the launcher writes the loaded bubble's position
    BulletState state = BulletState::Stop;
    BulletType type = BulletType::Normal;
    std::map<BulletType, BulletData> dataDict;
    engine::RoutineHandle bulletShoot = 0;
    float timeShake = 0.0f;
    bool isFadingColor = false;
    Vec2 vTarget{-1, -1};
    engine::Vector2 vLastPos{-999.0f, -999.0f};

    const BubbleManager* bubbleManager = nullptr;
    GameController* gameCtr = nullptr;
    GunController* gunCtr = nullptr;
    std::function<void(int)> refillBoosterBar;  // the booster bar's charge after a landed shot

    void Awake() override;

    // ---- aiming and firing ------------------------------------------------------------
    void PreCheckTarget(engine::Vector2 directBall);
    void ShootBullet(engine::Vector2 directBall);
    void ShootSpecialBullet();
    // The path a shot in this direction would take from the launch point.
    const TrajectoryResult& ComputeTrajectory(engine::Vector2 direction);
    const TrajectoryResult& LastTrajectory() const { return trajectory; }
    TrajectoryBounds Bounds() const;

    // ---- what is loaded -----------------------------------------------------------------
    void SetSpriteData(const BubbleData& data);
    void SetSpecialBullet(BulletType newType, bool addChild, bool playSound);
    void Reset();
    void RemoveChild();
    void FadeInMagicCircle(float duration);
    void FadeOutMagicCircle(float duration);
    void SetMagicCircleColor();
    void ActiveEffectBulletTrail(bool active);
    void DisableTargetBubble();
    bool IsTargetShown() const;

    // ---- end of a flight and the landing shake -------------------------------------------
    void StopRun();
    void StopRun(Vec2 cell, engine::Vector2 lastDirect, bool isHaveTarget, engine::Vector2 lastPos);
    void AddForce(Vec2 cell, engine::Vector2 lastDirect);
    void ForceNearCell(Vec2 cell, engine::Vector2 lastDirect);

    // ---- loading the next bubble ----------------------------------------------------------
    void CheckLiveOnStart(BubbleColor colour);

    // The water ball's look-ahead: the bubbles it would sweep, and where, flying straight
    // from `pos` (it does not bounce).
    void NextStepWaterBall(engine::Vector2 pos, engine::Vector2 direction, std::vector<engine::Vector2>& touchPoints,
                           std::vector<Bubble*>& bubbles) const;
    void UpdateNewBullet();

    // Seams towards board kinds built later: the flying target hiding under the marker,
    // the boosters' highlighting, mirror bubbles showing the coming colour.
    void TellBoardTarget(bool hasTarget, Vec2 cell);
    void ResetBoosterHighlight();
    void UpdateMirrorBubbles(BubbleColor colour);

    // An Air bubble the flying shot touches is taken off the board and bursts.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void BurstAirAt(engine::Vector2 pos);
    void RemapReferences(const engine::CloneMap& map) override;

    // Ring sprite and trail indices of a colour (the trail array's own order).
    static int MagicCircleIndex(BubbleColor colour, BulletType bulletType);
    static int TrailIndex(BubbleColor colour, BulletType bulletType);  // -1: no trail

    static constexpr engine::Vector2 kParkPosition{0.0f, -100.0f};
    static constexpr float kAirContactRadius = 0.35f;

private:
    engine::Routine Flight(std::vector<engine::Vector2> path, bool hasTarget, Vec2 cell, engine::Vector2 lastDirect,
                           engine::Vector2 lastPos);
    void FindSceneServices();
    void BurstAir(Bubble* bubble);
    void ShowTargetMarker(bool show, Vec2 cell);
    void Park();
    void FadeMagicCircles(float to, float duration);
    // Seams for pieces built later: the in-board boosters' highlighting, the booster bar's
    // charge and the burst effect and sound cues.
    void UpdateBoosterHighlight(bool hasCell, Vec2 cell, engine::Vector2 direction);
    void HighlightBoosterTarget(Vec2 cell, engine::Vector2 end, Bubble* hit);
    void RefillBoosterBar(int amount);
    void PlaySound(const char* cue);
    void ShowBurstEffect(engine::Vector2 where);

    TrajectoryResult trajectory;
    std::vector<engine::Vector2> waterTouchPoints;
    std::vector<Bubble*> waterBubbles;
    engine::Vector2 waterDirection;
    std::vector<engine::Vector2> shotPath;
    int fadeDirection = 0;  // +1 fading in, -1 fading out, 0 idle
};

}  // namespace hexpop
