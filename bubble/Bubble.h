#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "foundation/BubbleData.h"
#include "foundation/GameEnums.h"
#include "presentation/PoolItem.h"
#include "presentation/PooledBubble.h"

namespace engine {
class Object;
class Transform;
class Routine;
class SpriteRenderer;
class TextRenderer;
class Renderer;
}  // namespace engine

namespace hexpop {

class BubbleCollider;
class BubbleManager;
class GameController;
class GunController;
class Item;

// The component every bubble on the board carries: its kind and colour (a copy of its
// catalogue record), its cell, the search marks the board's algorithms use, and the
// body that draws it. Bubbles come from and go back to the bubble pool; the board
// never creates or destroys one itself.
//
// The object has two transforms: the bubble's own (thisT, placed on the grid) and the
// inner body `ball` (the drawn part, which alone moves during a shake). The sprite sits
// on a child of `ball`.
class Bubble : public engine::Cloneable<Bubble, PooledBubble> {
public:
    // ---- authored and state fields (the board reads and writes them directly) ----
    engine::Transform* ball = nullptr;
    BubbleCollider* ballCol = nullptr;
    BubbleType type = BubbleType::Normal;  // equals bData.type except while a kind is switched in place
    BubbleData bData;                      // bData.color is the bubble's colour
    BubbleColor twoColor = BubbleColor::None;
    Item* staticItem = nullptr;  // switch, ice, grass (items land with their kinds)
    Item* movingItem = nullptr;  // bat, frog, crab
    engine::SpriteRenderer* render = nullptr;
    engine::Renderer* meshRender = nullptr;       // renderer of the animated object, if any
    engine::Renderer* childMeshRender = nullptr;  // renderer of the child object (crossbow of arrow kinds)
    engine::Transform* thisT = nullptr;
    BubbleStatus status = BubbleStatus::Active;
    int row = 0;
    int col = 0;
    float minSpeed = 0.3f;   // a shake stops at or below this speed
    engine::Vector3 euler;   // rotation given by a board rotation
    bool running = false;    // a shake routine is running
    bool allowForce = true;  // the bubble may shake
    bool useFixDirect = false;
    bool visited = false;
    bool visitedRocket = false;
    bool visitedArrow = false;
    bool collected = false;  // a buddy already on its way to the goal
    bool isScaling = false;
    bool inFlashList = false;
    bool onBatFlying = false;
    int idHandle = 0;  // wave number given by chained area effects
    int cellID = 0;    // the ID its cell named; differs from bData.ID for level-only IDs
    BubbleColor preSwitchColor = BubbleColor::None;
    std::vector<engine::Object*> borderRotate;
    BubbleColor lastChangeBubbleColor = BubbleColor::None;
    float friction = 0.5f;  // speed factor applied at each turn of a shake
    float delay = 0.05f;    // wait before a delayed shake starts and passes on
    engine::Object* animObject = nullptr;
    engine::Object* childObject = nullptr;
    // The component of the bubble's own kind (a buddy's picture, a time poison, a bog ...)
    // on its animated or child object; empty for kinds without one.
    engine::Component* kindPart = nullptr;
    Bubble* rotBubble = nullptr;    // the mouse that turns it this turn
    Bubble* bubbleHang7 = nullptr;  // the flower whose leaf it carries
    std::vector<Bubble*> hang7Leaves;  // a flower's: the bubbles carrying its leaves
    engine::Object* branchObject = nullptr;  // the flower's leaf drawn on this bubble
    float speed = 0;  // current shake speed (signed)
    engine::Vector2 direct;
    float gForce = 0;
    float timeShake = 0;
    engine::RoutineHandle shakeBubble = 0;
    engine::TextRenderer* textMeshValue = nullptr;
    engine::SpriteRenderer* bubbleDoubleShield = nullptr;
    float durationEffectOut = 0.12f;
    float durationEffectIn = 0.1f;           // authored; nothing reads it
    engine::Vector3 targetScaleIn{1, 1, 1};  // authored; nothing reads it
    engine::Vector3 targetScaleOut{1.25f, 1.25f, 1.25f};
    engine::Vector3 ballStartPos;
    std::vector<Bubble*> listPreCacheBubbles;

    // Who the bubble talks to. Filled from the scene registry when the bubble wakes
    // (tests may set them directly).
    GameController* gameCtr = nullptr;
    GunController* gunCtr = nullptr;
    const BubbleManager* bubbleManager = nullptr;

    engine::Vector2 Pos() const;

    // The kind component as the type the kind uses, or null when it is another one.
    template <class T>
    T* KindPart() const {
        return dynamic_cast<T*>(kindPart);
    }
    engine::Vector2 LocalPos() const;

    void Awake() override;

    // ---- set-up and kind -----------------------------------------------------------
    void SetSpriteData(const BubbleData& data);
    // Once the bubble sits on the grid: collider on, rest position of the body recorded.
    void SetBubbleType(BubbleType setType);
    void SetActive(bool isActive);
    bool IsMain(int r, int c) const;
    ItemType HaveItemType() const;
    void SetEuler(engine::Vector3 newEuler);
    // The bubble's rotation becomes `degrees` plus its own euler; the body stays upright.
    void SetRotation(float degrees);
    void SetLocalPos(engine::Vector2 pos);
    void SetLocalPos(engine::Vector3 pos);

    // ---- colour and kind changes in place ------------------------------------------------
    void ChangeToRandomColor(const std::vector<BubbleColor>& colours);
    // ChangeBubble2: never the colour it showed last while there is a choice.
    void ChangeToRandomColor2(const std::vector<BubbleColor>& colours);
    // An arrow turns to one of the three other arrow kinds (not under an ice shell).
    void SwitchArrowType();
    void UpdateGoldBubbleGraphic(int level);
    void SetTextMeshValue(const std::string& text);
    // Buddy: the picture on the animated object shows the bubble's colour.
    void InitBuddyColor();

    // ---- sorting ---------------------------------------------------------------------
    void SetLayer(int order);
    void SetLayer(const std::string& layerName, int order);

    // ---- child objects -------------------------------------------------------------------
    void AddChildObject(PoolItem poolItem, engine::Vector3 offset);
    void RemoveChildObject();
    void RemoveAnimObject();
    void RemoveAll(bool removeItem);
    void RemoveRotateBorders();
    // What the bubble's items do when it leaves the board (items land with their kinds).
    void CheckRemoveItem();

    // ---- the elastic shake ---------------------------------------------------------------
    void AddForce(float force, engine::Vector2 forceDirect, float timeRun, bool isDelay, bool isBullet);
    // Passes the wave on to the six cells around this bubble.
    void ForceNearCell();
    void StopShake();

    // ---- end of life ---------------------------------------------------------------------
    // Falls out of the board after dropDelay seconds; `pos` is the caller's reference point.
    void Drop(engine::Vector2 pos, float maxDropTime, bool addForce, float dropDelay);
    void StartDrop(engine::Vector2 pos, float maxDropTime, bool addForce);
    // Bursts. The two arguments only choose a score the game does not show.
    void Effect(bool bubbleWin, int scoreWin);
    void EffectWithSpecificType(BubbleType kind, BubbleColor colour);
    void EffectWithDelayReturnBall(float delayTime);
    // Grows a little and fades, then bursts (a plain bubble's ending).
    void ScaleOutAndReturn();
    void ReturnToPool();
    // Seams for the presentation pieces that arrive later (burst effects, sound cues).
    void ShowBurstEffect(BubbleType kind, BubbleColor colour);
    void PlayBurstSound();
    void PlaySound(const char* cue);

    // Run by the pool on every take and return.
    void Reset(bool resetScale);

    // ---- the bubble pool's side ------------------------------------------------------------
    int PooledRecordID() const override { return bData.ID; }
    void SetPooledRecord(int ID) override;
    void ResetCollider() override;
    void ResetAppearance() override;
    void ResetState(bool resetScale) override { Reset(resetScale); }
    void ReleaseToPool(PoolObj& pool) override;

    void RemapReferences(const engine::CloneMap& map) override;
    void OnDisable() override;

    // One swing of the shake: the displacement s = speed*t + gForce*t^2/2, halved for the
    // shot bubble and cut to three quarters for the others during the first two swings.
    static float SwingDisplacement(float speed, float gForce, float t, int swing, bool isBullet);

private:
    engine::Routine ShakeRoutine(bool isDelay, bool isBullet);
    engine::Routine ScaleAndDisable();
    engine::Routine DelayedDrop(engine::Vector2 pos, float maxDropTime, bool addForce, float dropDelay);
    engine::Routine DelayedReturn(float delayTime);
    void FindSceneServices();
    void ReturnItems(PoolObj& pool);
};

}  // namespace hexpop
