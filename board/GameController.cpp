/*
 * Brings a level from its number to a playable board. Awake registers the controller, resets the
 * turn state and reads the level, which fixes the grid size and the level values in GameDefine.
 * Start then builds from that: InitMap sizes the empty grids and fits them to the screen, and
 * CreateMap fills them, sets the goal count and picks the first shot. The order matters, because
 * each stage reads what the earlier ones left in the members and in GameDefine. If the level
 * cannot be read, Start stops before any of the building.
 */
#include "board/GameController.h"

#include <algorithm>
#include <cmath>

#include "board/ObjectInstanceManager.h"
#include "board/kinds/KindTable.h"
#include "bubble/Bubble.h"
#include "bubble/MathUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/MapLoader.h"
#include "foundation/PlayerData.h"

namespace hexpop {

// ---- lifecycle ------------------------------------------------------------------------------------

void GameController::Awake() {
    GameManager::ResetVideoFlag();

    if (ObjectInstanceManager* registry = ObjectInstanceManager::Get()) {
        // A controller already registered keeps its place, and a bubbleManager set by the scene
        // builder wins over the registry's.
        if (!registry->gameController) registry->gameController = this;
        if (!bubbleManager) bubbleManager = registry->bubbleManager;
    }
    if (bubbleManager) {
        // The catalogue's random colours are drawn from what lies near the bottom of this board.
        bubbleManager->gameControl = [this, life = Watch()] {
            // The callback is held by the catalogue and may outlive this controller. The watch is
            // tested before any member is touched, and a dead controller answers with empty
            // counts.
            if (life.expired()) return BubbleManager::ColorCounts{};
            CheckColorsAvailable();
            return bubbleColors;
        };
    } else {
        engine::Log::Error("GameController: no catalogue in the scene; bubbles cannot be placed");
    }

    itemDropInTurn = 0;
    firstShoot = true;
    finishedShoot = true;
    finishedEffectSimilar = true;
    lowestRowInTurn = 999;

    GameManager::ResetData();

    // Must be set before GetMapData, which passes it to the level source and names it in the error
    // text.
    mapID = PlayerData::CurrentLevel();
    GetMapData();
}

void GameController::Start() {
    if (links.ensureSoundPlayer) links.ensureSoundPlayer();
    if (links.levelSceneReady) links.levelSceneReady();
    if (!levelLoaded_) {
        // The scene shows the reason instead of a board; nothing of the level is played.
        return;
    }
    InitMap();
    LoadMapInfo();
    CreateMap();
    CheckExtendGrid();
    if (links.setSpaceMove) links.setSpaceMove(GetSpaceToMove());
    if (links.startFirstMove) links.startFirstMove();
    InitSpitBubbles();
}

void GameController::OnDestroy() {
    CancelFlyingPathSearch();
    // Awake may have left another controller registered, so the entry is cleared only when it is
    // this one.
    if (ObjectInstanceManager::instance && ObjectInstanceManager::instance->gameController == this) {
        ObjectInstanceManager::instance->gameController = nullptr;
    }
}

engine::Transform& GameController::BoardRoot() { return boardRoot ? *boardRoot : transform(); }

// ---- construction ---------------------------------------------------------------------------------

void GameController::GetMapData() {
    std::string error;
    std::optional<MapData> read = levelSource ? levelSource(mapID, &error) : MapLoader::GetMap(mapID, &error);
    if (!read) {
        levelLoaded_ = false;
        loadError_ = error.empty() ? "level " + std::to_string(mapID) + " could not be read" : error;
        engine::Log::Error("Level " + std::to_string(mapID) + " is not played: " + loadError_);
        return;
    }
    levelLoaded_ = true;
    loadError_.clear();
    mapData = std::move(*read);
    // Copied from mapData because read has just been moved from. CreateMap takes this copy again
    // after the colour conversion.
    bubbles = mapData.bubbles;
    shootBubbleVector = mapData.shootBubbleVector;

    // One row more than the level has: a level of 9 rows gives row = 10, and row 9 starts empty
    // under the bubbles. CreateMap subtracts it again to get the rows it reads.
    row = mapData.row + 1;
    col = kColumns;
    GameDefine::ROW = row;
    GameDefine::COL = col;

    const auto& scores = mapData.targetScores;
    // Scores are stored as bronze, silver, gold. A short list yields 0 for the missing ones, so
    // {100, 200} leaves gold at 0.
    auto score = [&](std::size_t i) { return i < scores.size() ? scores[i] : 0; };
    GameDefine::GOLD_SCORE = score(2);
    GameDefine::SILVER_SCORE = score(1);
    GameDefine::BRONZE_SCORE = score(0);
    GameDefine::NUMBER_SHOTS = mapData.stepsNum;

    GameDefine::SCREEN_TOP = GameManager::eMode == ModeGame::FreeTheBuddies ? GameDefine::SCREEN_TOP_BASE
                                                                              : GameDefine::SCREEN_TOP_BASE - 1.0f;
    if (links.fitCamera) links.fitCamera();
}

void GameController::InitMap() {
    fixMapX = 0.0f;
    currentScore = 0;
    // The factor is the square root of 3, the distance between rows of touching circles in a
    // hexagonal packing. A radius of 0.5 gives a row height of about 0.866.
    GameDefine::ROW_HEIGHT = GameDefine::BUBBLE_RADIUS * 1.7320509f;
    GameDefine::MAP_TOP = GameDefine::SCREEN_TOP;
    GameDefine::MAP_LEFT = 0.0f;

    grid.assign(Index(row), std::vector<Bubble*>(Index(col), nullptr));
    localPos.assign(Index(row), std::vector<engine::Vector2>(Index(col)));
    gridPath.assign(Index(row), std::vector<bool>(Index(col), false));
    preDeactiveBubbles.clear();
    kinds.Clear();
    bubbleColors.fill(0);

    if (GameManager::eMode == ModeGame::FreeTheBuddies && lineTop) {
        engine::Vector3 p = lineTop->localPosition();
        // Sets an absolute height, so it has to come before the thin-screen shift below, which is
        // relative to the current position.
        lineTop->SetLocalPosition({p.x, GameDefine::LINE_TOP_BASE + 1.0f, p.z});
    }

    const BoardScreenInfo screen = links.screenInfo ? links.screenInfo() : BoardScreenInfo{};
    if (!screen.veryThin) return;
    const float notch = screen.notch ? screen.notchHeight : 0.0f;
    GameDefine::MAP_TOP -= screen.thinOffset + notch;
    // Rounded up to whole bubble diameters: with a radius of 0.5, an offset of 1.3 raises the view
    // by 2 rows.
    GameDefine::RaiseBottomViewRow(
        static_cast<int>(std::ceil(screen.thinOffset / (2.0f * GameDefine::BUBBLE_RADIUS))));
    if (GameManager::eMode != ModeGame::FreeTheBuddies) {
        // One row is given back in these modes, but never past MAX_BOTTOM_ROW, so the row
        // difference used for the collider cannot become negative here.
        GameDefine::MAX_BOTTOM_VIEW_ROW = std::max(GameDefine::MAX_BOTTOM_ROW, GameDefine::MAX_BOTTOM_VIEW_ROW - 1);
    }
    if (curveCollider) {
        // The aiming boundary follows the added view rows and the notch: 2 rows at radius 0.5 with
        // a notch of 0.3 move it down by 2.3.
        const float down = 2.0f * GameDefine::BUBBLE_RADIUS *
                               static_cast<float>(GameDefine::MAX_BOTTOM_VIEW_ROW - GameDefine::MAX_BOTTOM_ROW) +
                           notch;
        engine::Vector3 p = curveCollider->localPosition();
        curveCollider->SetLocalPosition({p.x, p.y - down, p.z});
    }
    // The same amount was taken from MAP_TOP above, which keeps the ceiling line level with the
    // top of the grid.
    lineTopYOffset = screen.thinOffset + notch;
    if (lineTop) {
        engine::Vector3 p = lineTop->localPosition();
        lineTop->SetLocalPosition({p.x, p.y - lineTopYOffset, p.z});
    }
}

void GameController::LoadMapInfo() {
    MapLoader::LoadMap();
    if (GameManager::eMode == ModeGame::HelpGhostBuddied && curveColliderObject) curveColliderObject->SetActive(true);
    if (links.setUpTheme) links.setUpTheme(GameManager::eMode, mapID);
    GameManager::HELP_GAME = links.levelHasTutorial ? links.levelHasTutorial(mapID) : false;
    if (links.startLevelMusic) links.startLevelMusic();
}

void GameController::CreateMap() {
    const int levelRows = row - 1;
    // Works on mapData.bubbles, so the copy in bubbles is taken afterwards; the insert loop reads
    // that copy.
    MathUtils::ConverRandomColor(mapData.bubbles, levelRows, kColumns);
    bubbles = mapData.bubbles;

    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < col; ++c) LayOutCell(r, c);
    }

    int inserted = 0;
    int buddies = 0;
    std::vector<BubbleData> lastRowRecords;
    for (int r = 0; r < levelRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const MapBubbleData& cell = bubbles[Index(r)][Index(c)];
            if (!cell.isValid) continue;
            bool ok = false;
            Insert(r, c, cell, false, ok, false);
            // A refused cell counts for nothing. Otherwise the ClearAllBubbles target would
            // include bubbles that are not on the board and could not be cleared.
            if (!ok) continue;
            ++inserted;
            const BubbleData record = bubbleManager->GetBubbleData(cell.bID);
            if (KindOf(record.type).countsForGoal) ++buddies;
            if (r == levelRows - 1 && record.color != BubbleColor::None) lastRowRecords.push_back(record);
        }
    }

    if (GameManager::eMode == ModeGame::HelpGhostBuddied) CreateFlyingTarget();

    minRow = 0;
    // Searches upward from the bottom, so minRow becomes the largest index of a row that is not
    // empty. With bubbles in rows 0 to 4 it is 4; an empty board keeps 0.
    for (int r = row - 1; r >= 0; --r) {
        if (!IsEmptyRow(r)) {
            minRow = r;
            break;
        }
    }

    switch (GameManager::eMode) {
        case ModeGame::FreeTheBuddies: GameManager::countTarget = buddies; break;
        case ModeGame::HelpGhostBuddied: GameManager::countTarget = FlyingTargetRowCount(); break;
        case ModeGame::ClearAllBubbles: GameManager::countTarget = inserted; break;
    }

    BubbleColor firstShot = BubbleColor::None;
    // This takes the colour off the scripted list, so the following request gets the next one. A
    // scripted colour wins over the board's own.
    const int scripted = GetNextShootBubbleID();
    if (scripted >= 0) {
        firstShot = static_cast<BubbleColor>(scripted);
    } else if (!lastRowRecords.empty()) {
        // Cells were visited left to right, so this is the rightmost coloured bubble of the
        // level's last row. If that row has none, the shot stays None.
        firstShot = lastRowRecords.back().color;
    }
    if (links.loadFirstShot) links.loadFirstShot(firstShot);

    // These passes run after the insert loop, so they meet the complete board and not a
    // half-filled one.
    InitRotMouseGroups();
    InitChangeBubble2Colors();
    InitListGrassBubble();
    UpdateHang7Bubbles(true);
}

}  // namespace hexpop
