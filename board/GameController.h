#pragma once
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/BoardLinks.h"
#include "board/PathSearchWorker.h"
#include "board/TurnTally.h"
#include "board/kinds/BoardContext.h"
#include "board/kinds/KindIndex.h"
#include "bubble/MathUtils.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "foundation/BubbleData.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameEnums.h"
#include "foundation/ItemData.h"
#include "foundation/MapBubbleData.h"
#include "foundation/MapData.h"
#include "foundation/Vec2.h"
#include "shooter/BulletType.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace hexpop {

class Bubble;
class FlyingTarget;

template <class T>
using Grid = std::vector<std::vector<T>>;

// The board of the level being played: the hexagonal grid of bubbles and every rule
// that changes it. One per level scene, reached through ObjectInstanceManager.
//
// The class is large, so its rules live in one file each:
//   GameController.cpp            lifecycle and the construction of the board
//   GameController_Grid.cpp       cells, positions, Insert, grid queries, growth, lowest row
//   GameController_Landing.cpp    point probes, cell snapping, a shot's arrival
//   GameController_Matching.cpp   colour groups and their burst waves
//   GameController_Dropping.cpp   removal, the connectivity test, staggered falls
//   GameController_TurnSteps.cpp  the turn resolution as an ordered table of named steps
//   GameController_Turn.cpp       end of board, game over, the cheer
//   GameController_Switch.cpp     in-place kind changes and the bookkeeping of leaving bubbles
//   GameController_KindHooks.cpp  the board's words for what the kinds do, forwarding to them
// What each bubble kind and item is and does lives in board/kinds/: one row per kind in
// KindTable.cpp, one file per family of kinds.
//
// Rows grow downward from 0 at the top; odd rows are shifted right by half a bubble and
// their last column is never used. The six neighbours are always visited in the order
// below-left, below-right, left, right, above-left, above-right.
class GameController : public engine::Cloneable<GameController> {
public:
    static constexpr int kColumns = 11;
    // The six-neighbour offsets: rows, columns of even rows, columns of odd rows.
    static constexpr std::array<int, 6> lR = MathUtils::lR;
    static constexpr std::array<int, 6> lC1 = MathUtils::lC1;
    static constexpr std::array<int, 6> lC2 = MathUtils::lC2;

    // Reads a level by number; the reason of a rejection goes to the string.
    using LevelSource = std::function<std::optional<MapData>(int level, std::string* error)>;

    // ---- set by the scene builder ------------------------------------------------------
    BubbleManager* bubbleManager = nullptr;  // taken from ObjectInstanceManager when left empty
    engine::Transform* boardRoot = nullptr;  // parent of the bubbles; this object when left empty
    engine::Transform* lineTop = nullptr;        // the ceiling line
    engine::Transform* curveCollider = nullptr;  // the lower aiming boundary
    engine::Object* curveColliderObject = nullptr;
    engine::Object* cheerEffect = nullptr;
    engine::Transform* cheerObj = nullptr;
    BoardLinks links;
    LevelSource levelSource;  // MapLoader::GetMap when left empty

    // ---- the grid ------------------------------------------------------------------------
    int row = 0;
    int col = kColumns;
    Grid<Bubble*> grid;
    Grid<engine::Vector2> localPos;
    Grid<bool> gridPath;  // true while the cell is free (the flying target walks on it)
    Grid<MapBubbleData> bubbles;

    // ---- level and board state -------------------------------------------------------------
    int mapID = 0;
    MapData mapData;
    std::vector<int> shootBubbleVector;
    int minRow = 0;
    float fixMapX = 0.0f;
    BubbleManager::ColorCounts bubbleColors{};
    std::vector<Bubble*> preDeactiveBubbles;
    int currentScore = 0;
    float lineTopYOffset = 0.0f;

    // The bubbles of each tracked kind (and carrying each tracked item) now on the board.
    KindIndex kinds;
    const std::vector<Bubble*>& BubblesOf(KindList list) const { return kinds.Of(list); }
    Bubble* lastBogBubble = nullptr;

    static inline int itemDropInTurn = 0;

    // ---- turn state --------------------------------------------------------------------------
    bool firstShoot = true;
    bool finishedShoot = true;
    bool finishedEffectSimilar = true;
    bool shootSuccess = false;
    bool getRetryReward = false;  // moves were given back after a loss in this level
    bool onEffectSimilar = false;
    int onHandleStarBubble = 0;
    bool onUpdateArrowBubble = false;
    int arrowsShooting = 0;    // arrows whose shot is still on its way; onUpdateArrowBubble holds while above 0
    int missilesInFlight = 0;  // rocket-buddy missiles not yet arrived; the turn end waits for them
    bool onUpdateRotMouse = false;
    bool onCollectRocketBuddy = false;
    bool onHandlePoisonBubble = false;
    bool onUpdateSplitBubble = false;
    bool onUpdateFrogBubble = false;
    bool onUpdateCrabBubble = false;
    bool isTargetMoving = false;
    bool isFindingPath = false;
    bool isTurnTargetFlying = false;
    bool fireSpecial = false;  // a rainbow booster was used in this level; never cleared
    bool isHaveBog = false;
    bool isHavePollute = false;
    int onTransformShot = 0;  // bogs and pollutes still taking the shot; the turn end waits for them
    int normalBubblesCount = 0;
    int dropBubblesCount = 0;
    int exclamationBubbleCount = 0;
    int lowestRowInTurn = 999;
    Vec2 currentGrid{-1, -1};  // the flying target's cell; (-1, -1) while there is none
    int topRowRotMouse = 0;    // the top row this turn's mouse groups reached
    BulletType lastShootType = BulletType::Normal;
    Vec2 cacheCell;
    bool hasCacheCell = false;  // cacheCell holds the last landed shot; cleared when the target lands
    std::vector<Bubble*> listNearInsert;
    bool isCheering = false;
    // Area effects of specials still running (rockets, lava, meteors, repaints); the turn
    // end waits for them.
    int onSpecialEffects = 0;
    // The shot of this turn; an Artist paints with it.
    BubbleData shotData;
    TurnTally turnTally;  // what left or changed on the board since the turn began

    // ---- the flying target (HelpGhostBuddied; GameController_FlyingTarget.cpp) ----------------
    engine::Vector3 flyTargetPosition{5.5f, -2.0f, 0};  // where it waits under the field
    engine::Transform* flyTarget = nullptr;
    FlyingTarget* flyingTarget = nullptr;
    std::vector<engine::Vector2> flyingPath;  // local positions of the current path
    std::vector<Vec2> pathNode;               // the current path as cells
    float timePerGridMove = 0.125f;
    int camMoveRow = 0;
    int currentFlyRow = 0;
    PathSearchWorker findingPathComputationThread;

    void TargetFlyFirstMove();
    void CheckForMoveTarget();
    // The aim rests on `gridCheck` (check set): the target fades while that is its cell.
    void CheckForHideTarget(bool check, Vec2 gridCheck);
    FlyingTarget* GetFlyingTarget() const { return flyingTarget; }
    engine::Object* GetFlyTargetObj() const;
    Vec2 GetCurrentFlyingGrid() const { return currentGrid; }
    void SetCurrentFlyingGrid(Vec2 value) { currentGrid = value; }
    // A search still running is stopped and its result dropped (the level ends or restarts).
    void CancelFlyingPathSearch();
    // What the target's search reads of the board, copied now.
    path_search::HighestPathRequest FlyingPathRequest(bool firstMove) const;
    std::vector<engine::Vector2> ConvertPathToPos(const std::vector<Vec2>& path) const;

    // ---- lifecycle ---------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The level could not be read: the board stays empty and this says why.
    bool levelLoaded() const { return levelLoaded_; }
    const std::string& loadError() const { return loadError_; }

    // ---- construction, in this order ---------------------------------------------------------
    void GetMapData();
    void InitMap();
    void LoadMapInfo();
    void CreateMap();
    void CheckExtendGrid();
    int GetSpaceToMove() const;
    void CheckSpace();

    // ---- placement ------------------------------------------------------------------------------
    // The one way into the grid. isCheckTop has no effect; forceNewBall makes the pool
    // create a new bubble object.
    void Insert(int r, int c, const MapBubbleData& mbData, bool isCheckTop, bool& insertSuccess, bool forceNewBall);
    void Insert(int r, int c, int ID, bool isCheckTop, bool& insertSuccess, bool forceNewBall);
    void SetRefBubble(BubbleType type, int r, int c);
    engine::Vector2 GetLocalPos(BubbleType type, int r, int c) const;
    engine::Vector2 GetWorldPos(int r, int c) const;

    // ---- grid queries ---------------------------------------------------------------------------
    bool InGrid(int r, int c) const { return r >= 0 && r < row && c >= 0 && c < col; }
    Bubble* At(int r, int c) const { return InGrid(r, c) ? grid[Index(r)][Index(c)] : nullptr; }
    Bubble* At(Vec2 cell) const { return At(cell.R, cell.C); }
    float MapY() const;
    // The cell of a world point: nearest row, then nearest column of that row; an exact
    // half goes to the even integer. May lie outside the grid.
    Vec2 PositionToCell(engine::Vector2 worldPos) const;
    // Inside the grid, empty or holding an Air bubble, not the last column of an odd row.
    bool IsFreeCell(int r, int c) const;
    bool IsEmptyRow(int r) const;
    int GetLastRowHaveBubbleAtCol(int column) const;
    int GetRemainBubbleCount() const;
    bool IsAloneBubble(int r, int c) const;
    bool CheckNearHasBubbleSpecial(const std::vector<Bubble*>& listNear) const;
    std::vector<Bubble*> GetListBubblesNearCell(Vec2 cell, bool includePreDeactive) const;
    std::vector<Bubble*> GetListBubblesNearCell(Vec2 cell, int idHandle) const;
    void ClearVisited();
    void CheckColorsAvailable();
    std::vector<BubbleColor> GetColorBubbleInMap() const;
    // Removes and returns the first scripted shot colour, -1 when none is left.
    int GetNextShootBubbleID();
    // First row of the band of rows the board treats as on screen.
    int VisibleTopRow() const;

    // Calls fn(r, c, index) for each of the six neighbours of (r, c) inside the grid.
    template <class Fn>
    void ForEachNeighbour(int r, int c, Fn&& fn) const {
        const auto& lc = (r % 2 == 0) ? lC1 : lC2;
        for (int i = 0; i < 6; ++i) {
            const int nr = r + lR[static_cast<std::size_t>(i)];
            const int nc = c + lc[static_cast<std::size_t>(i)];
            if (InGrid(nr, nc)) fn(nr, nc, i);
        }
    }

    // ---- shot landing ---------------------------------------------------------------------------
    Bubble* CheckPos(engine::Vector2 pos) const;
    bool IsHaveNearCell(engine::Vector2 pos) const;
    Vec2 GetFreeGridInRadius(engine::Vector2 pos) const;
    Vec2 GetNearest(engine::Vector2 centerPos, std::span<const Vec2> listNear) const;
    std::vector<Bubble*> CheckPosAroundPos(engine::Vector2 pos, const std::vector<Bubble*>& currentBubbles,
                                           bool& endPos) const;
    void InsertBullet(BulletType bulletType, Vec2 cell, const BubbleData& bulletData, engine::Vector2 lastDirect,
                      engine::Vector2 lastPos);
    // The reaction pass of the neighbours of a landed shot; ends by starting the turn
    // resolution (unless isShuriken).
    void CheckNearBubble(Vec2 cell, const std::vector<Bubble*>& listNear, bool deleteNear, bool& shootSucces,
                         bool isNormalCheck, bool timeOne, bool isShuriken, BubbleType bulletType,
                         BubbleColor bulletColor);

    // ---- colour matching ------------------------------------------------------------------------
    void CheckSimilarBubbles(Vec2 cell, const BubbleData& bubbleData, bool& shootSuccess, bool forceSuccess,
                             bool playSound);
    void StartCheckSmimilar(Vec2 cell, const BubbleData& mainData, std::vector<Bubble*>& listCollectBall,
                            Grid<bool>& gridCheck, int& iceBubbleCount, int& goldBubbleCount, bool countIceBubble,
                            bool countGoldBubble) const;
    std::vector<Bubble*> CheckedRocketSimilarBubbles(Vec2 cell, const BubbleData& bubbleData);
    engine::Routine EffectListSimilar(BubbleColor mainColor, std::vector<Bubble*> listSimilarBubbles, Vec2 cell);
    // Gap between burst wave `step` and the next: 0.085 s shrinking by 0.001 per wave,
    // never below 0.085 / 1.5.
    static float WaveGap(int step);
    // Start times of the first `waves` burst waves: 0, 0.085, 0.169, 0.252, ...
    static std::vector<float> WaveStartTimes(int waves);
    // Ring of a group member around the group's first member.
    static int RingOf(const Bubble& member, Vec2 first);

    // ---- removal and dropping -------------------------------------------------------------------
    // The one way out of the grid (no visual effect; the caller has started one).
    void RemoveBubble(int r, int c, bool isCheckTop, RemovalReason reason = RemovalReason::Effect);
    void DeleteRefBubble(BubbleType type, int r, int c);
    void CheckTop(int r, int c, bool isInsert);
    void CheckAloneBubble(Vec2 cell);
    void CheckAloneBubble(Vec2 cell, std::vector<Bubble*>& dropBatList);
    void StartCheckAlone(Vec2 cell, Grid<bool>& gridCheck) const;
    void CheckBubbleDrop(BubbleType type, int r, int c, engine::Vector2 centerCell, float dropDelay);
    void DropBubble(Bubble* bubble, bool addForce, bool forceDrop);

    // A loose bubble found by the connectivity test and what becomes of it.
    struct LooseBubble {
        enum class Fate { Fall, Bat, TimePoison };
        Vec2 cell;
        Fate fate = Fate::Fall;
        float delay = 0.0f;  // when it starts to fall
    };
    // The connectivity test without its effects: the cells holding bubbles that no
    // longer hang from an anchor, in fall order. bottomUp: the lowest loose row falls
    // first; otherwise the highest. Each row with falling bubbles is 0.06 s after the last.
    std::vector<LooseBubble> FindLooseBubbles(bool bottomUp) const;
    Grid<bool> ConnectedMap() const;

    // ---- in-place changes and leaving bookkeeping -------------------------------------------------
    void SwitchItem(int r, int c, BubbleType newType, BubbleColor newColor, ItemType itemType, bool removeItem);
    void CheckRemoveBubble(BubbleType type, BubbleColor color, int r, int c);
    // A bubble carrying items bursts or falls: each item leaves its own way.
    void CheckRemoveItem(Bubble& bubble);

    // ---- turn resolution and end of level --------------------------------------------------------
    engine::Routine FinishShoot(float delay, Vec2 cell);
    std::vector<Bubble*> CheckEndGame(bool& isEndGame) const;
    void ClearAll();
    void CheckGameOver(bool forceGameOver);
    // Mirrors show the colour of the coming shot (None while a booster is loaded); a swap
    // flips them twice as fast.
    void FirstInitMirrorBubbles(BubbleColor gunColour);
    void UpdateMirrorBubbles(BubbleColor switchColor, bool isSwap);
    void CheckForPlayExclamationEffect();
    void CollectBuddy(Bubble* bubble);
    void CollectIceBuddy(Bubble* bubble);

    // ---- in-board boosters (GameController_Boosters.cpp) -------------------------------------------
    // The highlighted set of each booster while it is aimed; firing clears exactly it.
    std::vector<Bubble*> listBubblesRainbow;
    std::vector<Bubble*> listBubblesWaterBall;
    std::vector<Bubble*> listBubblesLightning;
    engine::Vector2 directWaterBall;
    engine::Vector2 directLightningBall;
    Bubble* currSelectedBubble = nullptr;  // what the rainbow or lightning highlight was built from
    void SetSelectedRainBow(Vec2 cell, engine::Vector2 lastPoint, Bubble* lastBubble);
    void SetSelectedLightning(Vec2 cell, engine::Vector2 lastPoint, Bubble* lastBubble);
    void SetSelectedWaterBall(Vec2 cell, const std::vector<engine::Vector2>& listPath,
                              const std::vector<Bubble*>& listBubbles, engine::Vector2 direct);
    void ResetSelectedBubbles();
    void AddRotateBorder(Bubble& bubble);
    void RainbowBoosterHandle(Vec2 cell, bool& shootSucces, const BubbleData& bulletData);
    void WaterBallBoosterHandle(Vec2 cell, bool& shootSucces, const BubbleData& bulletData);
    void LightningBoosterHandleV2(Vec2 cell, bool& shootSucces, const BubbleData& bulletData);
    // After a booster has cleared its set: its type and the cells of the bubbles it took.
    std::function<void(BulletType, const std::vector<Vec2>& cleared)> onBoosterCleared;

    // ---- active specials that go off as they burst ---------------------------------------------
    void StarBubbleHandle(Bubble* bubble);
    void ActiveArrowBubble(Bubble* bubble);
    void CollectRocketBuddy(Bubble* bubble);
    void CollectBellCat(Bubble* bubble);
    void AddTwoRandomBubbles();
    // A special reached by a rocket or an arrow: Flash and Artist only burst.
    void ActiveSpecialBubble(BubbleType bubbleType, int r, int c);

    // Each named step of the turn resolution as it runs, for anyone who follows a turn
    // (the bot's report, tests).
    std::function<void(const char* step)> onTurnStep;

    // Sound cues and burst effects of the board's objects go out through the links.
    void PlaySound(TypeAudio audio) const;
    void ShowEffect(BubbleType type, BubbleColor color, engine::Vector2 pos) const;

private:
    friend class BoardContext;
    struct TurnEnd;
    struct TurnEndStep;
    // The turn resolution's steps in their order (GameController_TurnSteps.cpp).
    static std::span<const TurnEndStep> TurnEndSteps();

    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    // What the kinds may reach of this board.
    BoardContext Context() { return BoardContext(*this); }
    engine::Transform& BoardRoot();
    void LayOutCell(int r, int c);
    Grid<bool> NewMap() const;
    void TurnStep(const char* step) const;
    void DropLoose(Vec2 cell, bool bottomUp, std::vector<Bubble*>* dropBatList);
    engine::Routine LandingResolution(Vec2 cell, BubbleData bulletData);
    engine::Routine FinishBoard(std::vector<Bubble*> toFree);
    engine::Routine GameOverSequence(bool forceGameOver);
    engine::Routine Cheer(int count, float delay);
    void ScheduleWave(Bubble* member, BubbleColor mainColor, float delay, const std::vector<Bubble*>& breakList,
                      const std::vector<Bubble*>& timePoisonList, const std::vector<Bubble*>& grassList,
                      const std::vector<Bubble*>& cloudList, Bubble*& iceBreakBubble);
    void BurstMember(Bubble* member);
    void AttachItem(Bubble& bubble, const ItemData& itemData);
    void DetachItem(Bubble& bubble, bool moving);
    void CutGrass(Bubble& bubble);
    void SendToGoal(engine::Object* flyer, engine::Vector3 from);
    // A freed buddy leaves its cell before it reaches the goal: the last buddy clears the
    // board at once, and that clear must not free (and return) this buddy a second time.
    void VacateCell(Bubble& bubble);
    // The flying target's search, flight and landing (GameController_FlyingTarget.cpp).
    engine::Routine CheckingMoveTarget();
    void StartFlightAlong(const std::vector<engine::Vector2>& path);
    void StartMoveTween(std::vector<engine::Vector3> movePath, float moveTime);
    void OnWaypointChange(int waypointIndex);
    void OnFlightEnd();
    engine::Routine CheckMoveOnStopFlying();

    // ---- the board's vocabulary for what the kinds do; each forwards to the kind's family
    // under board/kinds/ (GameController_KindHooks.cpp) -------------------------------------------
    void AttachRecordAnimation(Bubble& bubble);
    void InitSpitBubbles();
    void CreateFlyingTarget();
    int FlyingTargetRowCount() const;
    void InitRotMouseGroups();
    void InitListGrassBubble();
    void UpdateHang7Bubbles(bool firstTime);
    void ForgetHang7Leaf(Bubble& bubble);
    void InitChangeBubble2Colors();
    bool CheckBubbleInsertBogTransform(Vec2 cell);
    void CheckPolluteAndBog2(Vec2 cell);
    void ReactHang7ToInsert(Vec2 cell);
    void UpdatePlasterBubbles();
    void HandleBoosterShot(BulletType bulletType, Vec2 cell, const BubbleData& bulletData);
    void ReactDirectNeighbours(Vec2 cell, const std::vector<Bubble*>& listNear, bool timeOne,
                               std::vector<Bubble*>& listBubbleCloud);
    std::vector<Bubble*> ActivateSpecialChain(const std::vector<Bubble*>& listNear, BubbleColor bulletColor,
                                              bool& shootSucces);
    void RunSpecialHandler(Bubble& special, BubbleColor bulletColor);
    void HandleBubbleCloud(const std::vector<Bubble*>& listBubbleCloud);
    bool Hang7FallsAlone(const Bubble& hang7) const;
    void TimePoisonFall(Bubble& bubble);
    void SendBatsToNewCells(const std::vector<Bubble*>& looseBats);
    void UpdateRotMouse(const std::vector<Bubble*>& dropBatList);
    void UpdateTimePoisonBubbles();
    void UpdateSpitBubbles();
    void UpdateAddStep5Bubbles();
    void UpdateFrogBubbles();
    void UpdateSwitchBubble();
    void UpdateCrabBubbles();
    void UpdateArrowBubbles();
    void MoveFlyingTarget();
    void UpdateBombPoisonBubbles();
    void UpdateChangeBubble2Colors();
    void UpdateCreateBubbles();
    bool TimePoisonWasHit(const Bubble& timePoison) const;
    void TimePoisonIndirectHit(Bubble& timePoison);
    void ShowGoldLevel(Bubble& gold);
    BubbleColor CloudColor();
    void CollectBellCat(Bubble& bellCat);
    void FlashBubbleHandle(int r, int c);
    void PlayCobwebDisappear(Bubble& bubble);
    void StartBuddyCollectAnimation(Bubble& buddy);
    void DressIceBuddyFlyer(engine::Object& flyer, const Bubble& iceBuddy);

    engine::Routine RainbowClear(Vec2 cell, std::vector<Bubble*> targets);
    engine::Routine WaterBallClear(Vec2 cell, std::vector<Bubble*> targets);
    engine::Routine LightningClear(Vec2 cell, std::vector<Bubble*> targets);
    void ClearBoosterSet(BulletType booster, const std::vector<Bubble*>& targets, Vec2 cell);

    bool levelLoaded_ = false;
    std::string loadError_;
};

}  // namespace hexpop
