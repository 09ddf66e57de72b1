/*
 * Takes the loaded bubble from aiming to landing and loads the next one. PreCheckTarget traces the
 * path, draws it and marks the landing cell or the booster's targets. ShootBullet traces again and
 * gives the points to the Flight coroutine, while a booster skips the flight and goes straight to
 * the board. A flight ends in one of two StopRun overloads: one inserts the bubble into the board,
 * the other bursts it and calls UpdateNewBullet. Aiming and firing share vLastPos and the
 * highlighted sets, so a booster shot depends on the aim before it.
 */
#include "shooter/Bullet.h"

#include <algorithm>

#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "bubble/Bubble.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/EnumNames.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameDefine.h"
#include "foundation/GameState.h"
#include "presentation/PoolObj.h"
#include "shooter/BulletPreload.h"
#include "shooter/GunController.h"
#include "shooter/ShotColorPicker.h"

namespace hexpop {

using engine::Vector2;
using engine::Vector3;

void Bullet::Awake() {
    FindSceneServices();
    // The swing time of the landing shake follows from the force and the deceleration.
    timeShake = gForce != 0.0f ? bunlletForce * -1.75f / gForce : 0.0f;
    if (bulletCol) bulletCol->SetEnabled(false);
    dataDict.clear();
    // A later entry of the same type overwrites an earlier one here, while the try_emplace in
    // SetSpecialBullet adds only types that are still absent.
    for (const BulletData& data : listBulletDatas) dataDict[data.type] = data;
    state = BulletState::Stop;
}

// Fills only the pointers that are still null, so references set beforehand are kept.
void Bullet::FindSceneServices() {
    if (ObjectInstanceManager* registry = ObjectInstanceManager::Get()) {
        if (!gameCtr) gameCtr = registry->gameController;
        if (!gunCtr) gunCtr = registry->gunController;
        if (!bubbleManager) bubbleManager = registry->bubbleManager;
    }
}

TrajectoryBounds Bullet::Bounds() const {
    TrajectoryBounds b;
    b.unit = unit;
    b.left = GameDefine::LEFT;
    b.right = GameDefine::RIGHT;
    b.bottom = GameDefine::BOTTOM;
    b.mapTop = GameDefine::MAP_TOP;
    b.radius = GameDefine::BUBBLE_RADIUS;
    return b;
}

// The result lives in the trajectory member and the next call overwrites it, so a caller that
// needs it for longer has to copy it, as ShootBullet does.
const TrajectoryResult& Bullet::ComputeTrajectory(Vector2 direction) {
    if (!gameCtr) {
        // Without a board the shot flies straight to the top of the screen.
        Trajectory::NextStep(rootBullet, direction, Bounds(), [](Vector2) -> Bubble* { return nullptr; }, trajectory);
        return trajectory;
    }
    GameController* board = gameCtr;
    Trajectory::NextStep(rootBullet, direction, Bounds(), [board](Vector2 p) { return board->CheckPos(p); },
                         trajectory);
    return trajectory;
}

// ---- aiming ---------------------------------------------------------------------------

void Bullet::PreCheckTarget(Vector2 directBall) {
    ComputeTrajectory(directBall);
    const Vector2 end = trajectory.end;
    const bool hasCell = gameCtr && gameCtr->IsHaveNearCell(end);
    // The board is asked for a free cell only when one is near the end point; otherwise cell keeps
    // its default and must not be used as a target.
    const Vec2 cell = hasCell ? gameCtr->GetFreeGridInRadius(end) : Vec2{};
    if (IsBoosterBullet(type)) UpdateBoosterHighlight(hasCell, cell, directBall);

    shotPath = trajectory.path;
    // The tracer keeps the end point apart from the path. Appended here, it makes a straight shot
    // two points long and a shot with one bounce three.
    shotPath.push_back(end);
    if (gunCtr) gunCtr->SetDotPath(shotPath, bulletData.color, type);

    // The marker shows only while the path needs at most one bounce.
    bool showMarker = type == BulletType::Normal && shotPath.size() <= 3 && hasCell;
    ShowTargetMarker(showMarker, cell);
}

void Bullet::ShowTargetMarker(bool show, Vec2 cell) {
    if (show && gameCtr) {
        if (bulletTarget) {
            Vector2 centre = gameCtr->GetWorldPos(cell.R, cell.C);
            bulletTarget->SetPosition({centre.x, centre.y, bulletTarget->position().z});
            bulletTarget->gameObject().SetActive(true);
        }
        // Outside the marker test, so the board learns of the target even when no marker object is
        // set.
        TellBoardTarget(true, cell);
        return;
    }
    DisableTargetBubble();
    TellBoardTarget(false, Vec2{});
}

void Bullet::TellBoardTarget(bool hasTarget, Vec2 cell) {
    // The flying target fades while the marker sits on its cell.
    if (gameCtr) gameCtr->CheckForHideTarget(hasTarget, cell);
}

void Bullet::ResetBoosterHighlight() {
    // The aim is over: nothing stays highlighted, and the next aim builds its set afresh.
    vTarget = Vec2{-1, -1};
    // Together with the cell above this is a sentinel rather than a real target: the next aim
    // compares unequal and rebuilds its highlight.
    vLastPos = Vector2{-999.0f, -999.0f};
    if (!gameCtr) return;
    gameCtr->ResetSelectedBubbles();
    gameCtr->listBubblesRainbow.clear();
    gameCtr->listBubblesWaterBall.clear();
    gameCtr->listBubblesLightning.clear();
}

void Bullet::UpdateMirrorBubbles(BubbleColor) {
    // Mirror bubbles show the colour of the coming shot; they hook in here when they land.
}

void Bullet::UpdateBoosterHighlight(bool hasCell, Vec2 cell, Vector2 direction) {
    if (!hasCell) return;
    const Vector2 end = trajectory.end;
    Bubble* hit = trajectory.hit;
    // The highlighting is refreshed only when the target changes.
    switch (type) {
        case BulletType::Rainbow:
        case BulletType::Lightning:
            // With a hit, the hit bubble's cell decides whether the target changed. Without one,
            // Lightning compares the landing cell but Rainbow the exact end point, so Rainbow
            // refreshes even when the end moves within one cell.
            if (hit) {
                Vec2 hitCell{hit->row, hit->col};
                if (!(hitCell == vTarget)) {
                    vTarget = hitCell;
                    vLastPos = end;
                    HighlightBoosterTarget(cell, end, hit);
                }
            } else if (type == BulletType::Rainbow ? !(end == vLastPos) : !(cell == vTarget)) {
                vTarget = cell;
                vLastPos = end;
                HighlightBoosterTarget(cell, end, nullptr);
            }
            break;
        case BulletType::WaterBall:
            if (!(cell == vTarget)) {
                // NextStepWaterBall appends to both lists, so bubbles from the previous aim would
                // stay in the set if they were not emptied first.
                waterTouchPoints.clear();
                waterBubbles.clear();
                NextStepWaterBall(rootBullet, direction, waterTouchPoints, waterBubbles);
                waterDirection = direction;
                vTarget = cell;
                vLastPos = end;
                HighlightBoosterTarget(cell, end, nullptr);
            }
            break;
        default:
            break;
    }
}

void Bullet::NextStepWaterBall(Vector2 pos, Vector2 direction, std::vector<Vector2>& touchPoints,
                               std::vector<Bubble*>& bubbles) const {
    if (!gameCtr) return;
    // A direction of almost no length cannot be normalised, so FixHorizontial supplies the step
    // instead.
    Vector2 dir = direction.SqrLength() > 1e-12f ? direction.Normalized() : Trajectory::FixHorizontial(direction);
    const TrajectoryBounds b = Bounds();
    // The water ball does not bounce: it stops at a wall.
    while (pos.y >= b.bottom && pos.x < b.right && pos.x > b.left) {
        pos += dir * 0.5f;
        bool endPos = false;
        std::vector<Bubble*> found = gameCtr->CheckPosAroundPos(pos, bubbles, endPos);
        if (!found.empty()) {
            touchPoints.push_back(pos);
            bubbles.insert(bubbles.end(), found.begin(), found.end());
        }
        // Tested after collecting, so the bubbles found at the stopping point still count.
        if (endPos || pos.y >= b.mapTop) break;
        dir = Trajectory::FixHorizontial(dir);
    }
}

void Bullet::HighlightBoosterTarget(Vec2 cell, Vector2 end, Bubble* hit) {
    if (!gameCtr) return;
    switch (type) {
        case BulletType::Rainbow: gameCtr->SetSelectedRainBow(cell, end, hit); break;
        case BulletType::Lightning: gameCtr->SetSelectedLightning(cell, end, hit); break;
        case BulletType::WaterBall:
            gameCtr->SetSelectedWaterBall(cell, waterTouchPoints, waterBubbles, waterDirection);
            break;
        default: break;
    }
}

bool Bullet::IsTargetShown() const { return bulletTarget && bulletTarget->gameObject().activeSelf(); }

void Bullet::DisableTargetBubble() {
    if (bulletTarget) bulletTarget->gameObject().SetActive(false);
}

// ---- firing ---------------------------------------------------------------------------

void Bullet::ShootBullet(Vector2 directBall) {
    // OnTriggerEnter2D ignores contacts in any other state, so this has to be set before the
    // bubble starts to move.
    state = BulletState::Move;
    if (IsBoosterBullet(type)) {
        ShootSpecialBullet();
        return;
    }
    ComputeTrajectory(directBall);
    std::vector<Vector2> path = trajectory.path;
    const Vector2 end = trajectory.end;
    const Vector2 lastDirect = trajectory.lastDirect;
    bool hasTarget = gameCtr && gameCtr->IsHaveNearCell(end);
    Vec2 cell;
    if (hasTarget) {
        cell = gameCtr->GetFreeGridInRadius(end);
        // The flight ends at the centre of the cell instead of the traced end, so the bubble
        // arrives exactly in its slot. The traced end still travels separately to the board as
        // lastPos.
        path.push_back(gameCtr->GetWorldPos(cell.R, cell.C));
    } else {
        path.push_back(end);
    }
    if (type == BulletType::Normal) {
        // The move is charged at launch, and only for a normal bubble.
        if (gunCtr) gunCtr->UpdateMove(-1);
        PlaySound("Eff_BubbleShoot");
    } else {
        PlaySound("Eff_BoosterShoot");
    }
    if (GameDefine::NUMBER_SHOTS == 0 && gunCtr && gunCtr->bulletPreload) gunCtr->bulletPreload->SetVisible(false);
    // Two flights running at once would both write this transform.
    StopCoroutine(bulletShoot);
    bulletShoot = StartCoroutine(Flight(std::move(path), hasTarget, cell, lastDirect, end));
    FadeOutMagicCircle(0.25f);
}

void Bullet::ShootSpecialBullet() {
    if (!gameCtr) return;
    // The borders go; the highlighted sets stay for the board's clear.
    gameCtr->ResetSelectedBubbles();
    RemoveChild();
    // vLastPos was stored together with the last highlight, so the booster goes in where the aim
    // showed it, not where a fresh trace would end.
    Vec2 cell = gameCtr->GetFreeGridInRadius(vLastPos);
    gameCtr->InsertBullet(type, cell, bulletData, Vector2{}, Vector2{});
    if (GameDefine::NUMBER_SHOTS == 0 && gunCtr && gunCtr->bulletPreload) gunCtr->bulletPreload->SetVisible(false);
}

// The path comes by value because the coroutine runs on over many frames after ShootBullet has
// returned.
engine::Routine Bullet::Flight(std::vector<Vector2> path, bool hasTarget, Vec2 cell, Vector2 lastDirect,
                               Vector2 lastPos) {
    if (hasTarget) ActiveEffectBulletTrail(true);
    engine::Transform& t = transform();
    const float z = t.position().z;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 from = path[i];
        const Vector2 to = path[i + 1];
        // 6 units at speed 12 take 0.5 s. A speed of zero or less gives 0, which makes the bubble
        // jump to the end of the segment within one frame.
        const float segmentTime = speed > 0.0f ? Vector2::Distance(from, to) / speed : 0.0f;
        float timer = 0.0f;
        while (true) {
            // The timer starts afresh for each segment and its surplus is dropped: with 0.5 s to
            // fly and frames of 0.2 s, k runs 0.4, 0.8, 1, and the extra 0.1 s is not carried past
            // the corner.
            timer += engine::Time::deltaTime();
            float k = segmentTime > 0.0f ? engine::math::Clamp01(timer / segmentTime) : 1.0f;
            Vector2 p = Vector2::Lerp(from, to, k);
            t.SetPosition({p.x, p.y, z});
            BurstAirAt(p);
            co_await engine::WaitFrame();
            // Tested after the frame wait, so the end point of the segment lasts a frame before
            // the next one begins.
            if (timer >= segmentTime) break;
        }
        // Every point between the launch and the landing is a wall the shot bounced off.
        if (i + 2 < path.size()) PlaySound("Eff_BubbleBounce");
    }
    ActiveEffectBulletTrail(false);
    if (hasTarget) {
        StopRun(cell, lastDirect, true, lastPos);
    } else {
        StopRun();
    }
}

void Bullet::Park() {
    engine::Transform& t = transform();
    t.SetPosition({kParkPosition.x, kParkPosition.y, t.position().z});
}

void Bullet::StopRun(Vec2 cell, Vector2 lastDirect, bool isHaveTarget, Vector2 lastPos) {
    if (!isHaveTarget) {
        StopRun();
        return;
    }
    // Both the bullet and the game go to Wait before the board receives the bubble.
    state = BulletState::Wait;
    GameState::stateIngame = StateIngame::Wait;
    RemoveChild();
    Park();
    if (!gameCtr) return;
    // Record and type go by value: the board resets the loaded type to Normal.
    gameCtr->InsertBullet(type, cell, bulletData, lastDirect, lastPos);
    // Read before it is cleared, so the first landing refills by REFILL_BOOSTER_NUM and later ones
    // by REFILL_BOOSTER_STEP. A shot that finds no cell takes the other overload and leaves the
    // flag as it is.
    bool first = gameCtr->firstShoot;
    gameCtr->firstShoot = false;
    RefillBoosterBar(first ? GameDefine::REFILL_BOOSTER_NUM : GameDefine::REFILL_BOOSTER_STEP);
}

void Bullet::StopRun() {
    state = BulletState::Wait;
    RemoveChild();
    // The burst is placed from the transform, so it must come before Park moves the bullet away.
    ShowBurstEffect(transform().position().xy());
    // UpdateNewBullet loads nothing while a booster type is set, so the type goes back to Normal
    // first.
    type = BulletType::Normal;
    Park();
    UpdateNewBullet();
}

void Bullet::RefillBoosterBar(int amount) {
    if (refillBoosterBar) refillBoosterBar(amount);
}

void Bullet::PlaySound(const char* cue) {
    // A cue name that does not parse plays nothing.
    std::optional<TypeAudio> type = ParseTypeAudio(cue);
    if (type && gameCtr) gameCtr->PlaySound(*type);
}

void Bullet::ShowBurstEffect(Vector2 where) {
    if (gameCtr) gameCtr->ShowEffect(bulletData.type, bulletData.color, where);
}

// ---- the landing shake -------------------------------------------------------------------

void Bullet::AddForce(Vec2 cell, Vector2 lastDirect) {
    if (!gameCtr) return;
    // The bubble that took the cell gets the shake directly. If the cell is already empty again,
    // its neighbours are pushed instead.
    if (Bubble* landed = gameCtr->At(cell)) {
        landed->AddForce(bunlletForce, lastDirect, timeShake, false, true);
        return;
    }
    ForceNearCell(cell, lastDirect);
}

void Bullet::ForceNearCell(Vec2 cell, Vector2 lastDirect) {
    if (!gameCtr) return;
    const Vector2 centre = gameCtr->GetWorldPos(cell.R, cell.C);
    const GameController& board = *gameCtr;
    for (Bubble* b : board.GetListBubblesNearCell(cell, true)) {
        if (!b || b->running) continue;
        // The shot's direction counts double against the offset from the cell. A shot going
        // straight up (0, 1) past a neighbour one unit to the right gives (1, 2), normalised to
        // about (0.45, 0.89).
        Vector2 dir = (lastDirect * 2.0f + (b->Pos() - centre)).Normalized();
        b->AddForce(bunlletForce, dir, timeShake, true, false);
    }
}

// ---- what is loaded ------------------------------------------------------------------------

void Bullet::SetSpriteData(const BubbleData& data) {
    bulletData = data;
    RemoveChild();
    // Must precede SetMagicCircleColor, which would pick the booster ring for a booster type.
    type = BulletType::Normal;
    if (bulletRender) bulletRender->SetSprite(data.sprite.empty() ? nullptr : engine::SpriteLibrary::Load(data.sprite));
    SetMagicCircleColor();
    FadeInMagicCircle(0.25f);
}

void Bullet::SetSpecialBullet(BulletType newType, bool addChild, bool playSound) {
    type = newType;
    FadeOutMagicCircle(0.25f);
    if (addChild && PoolObj::instance) {
        // The set-ups may be given after this bullet woke up.
        for (const BulletData& data : listBulletDatas) dataDict.try_emplace(data.type, data);
        auto it = dataDict.find(newType);
        if (it != dataDict.end()) {
            RemoveChild();
            // The bubble's own sprite is cleared only once the pool has delivered an object, so an
            // empty answer leaves the bullet visible.
            if (engine::Object* made = PoolObj::instance->GetObj(it->second.typeChild)) {
                // A pooled object can still carry the placement of its last use, so position and
                // scale are set again under the new parent.
                made->transform().SetParent(&transform(), false);
                made->transform().SetLocalPosition({0, 0, 0});
                made->transform().SetLocalScale({1, 1, 1});
                child = made;
                if (bulletRender) bulletRender->SetSprite(nullptr);
            }
        }
    }
    if (playSound) PlaySound("Eff_BoosterActive");
    Reset();
}

void Bullet::Reset() {
    if (!gunCtr) return;
    engine::Transform& t = transform();
    t.SetLocalPosition({gunCtr->bulletLocalPos.x, gunCtr->bulletLocalPos.y, t.localPosition().z});
}

void Bullet::RemoveChild() {
    if (!child) return;
    engine::Object* c = child;
    child = nullptr;
    // Detached before it is pooled, or the object would go on following this bullet. Without a
    // pool it is merely let go.
    c->transform().SetParent(nullptr, true);
    if (PoolObj::instance) PoolObj::instance->SetObj(c);
}

// Colours 0 to 6 index their own ring; boosters and values outside that range share 7, so
// magicCirclesSpr needs at least eight entries.
int Bullet::MagicCircleIndex(BubbleColor colour, BulletType bulletType) {
    if (IsBoosterBullet(bulletType)) return 7;
    int c = static_cast<int>(colour);
    return c >= 0 && c <= 6 ? c : 7;
}

// The numbers are positions in effectBulletTrail. A colour without a trail gives -1, which matches
// no position, so every trail stays off.
int Bullet::TrailIndex(BubbleColor colour, BulletType bulletType) {
    if (IsBoosterBullet(bulletType)) return 7;
    switch (colour) {
        case BubbleColor::Blue: return 0;
        case BubbleColor::Brown: return 1;
        case BubbleColor::Green: return 2;
        case BubbleColor::Pink: return 3;
        case BubbleColor::Purple: return 4;
        case BubbleColor::Red: return 5;
        case BubbleColor::Yellow: return 6;
        default: return -1;
    }
}

void Bullet::SetMagicCircleColor() {
    const std::string& path = magicCirclesSpr[static_cast<size_t>(MagicCircleIndex(bulletData.color, type))];
    engine::SpritePtr sprite = path.empty() ? nullptr : engine::SpriteLibrary::Load(path);
    for (engine::SpriteRenderer* ring : magicCircles) {
        if (ring) ring->SetSprite(sprite);
    }
}

void Bullet::FadeInMagicCircle(float duration) { FadeMagicCircles(1.0f, duration); }

void Bullet::FadeOutMagicCircle(float duration) { FadeMagicCircles(0.0f, duration); }

void Bullet::FadeMagicCircles(float to, float duration) {
    // A fade in the same direction is left to finish; one the other way takes over, so a
    // swap's fade-out can never swallow the fade-in of the bubble it loads.
    int direction = to > 0.5f ? 1 : -1;
    if (isFadingColor && direction == fadeDirection) return;
    isFadingColor = true;
    fadeDirection = direction;
    for (engine::SpriteRenderer* ring : magicCircles) {
        if (!ring) continue;
        // A fade still running on this ring would compete with the new one over its alpha.
        engine::TweenManager::Kill(ring);
        engine::Tweens::Fade(*ring, to, duration);
    }
    // The flag's address serves as the tag of the delayed call. If a fade-out of 0.25 s is
    // followed 0.1 s later by a fade-in, the old call would clear the flag at 0.25 s although the
    // new fade lasts until 0.35 s.
    engine::TweenManager::KillTarget(&isFadingColor);
    engine::Tweens::DelayedCall(*this, duration, [this] {
        isFadingColor = false;
        fadeDirection = 0;
    }, false)->SetTarget(&isFadingColor);
}

void Bullet::ActiveEffectBulletTrail(bool active) {
    int index = TrailIndex(bulletData.color, type);
    for (size_t i = 0; i < effectBulletTrail.size(); ++i) {
        if (!effectBulletTrail[i]) continue;
        // Sets every trail, not just the matching one, so a trail left on from another colour goes
        // off.
        effectBulletTrail[i]->SetActive(active && static_cast<int>(i) == index);
    }
}

// ---- loading the next bubble --------------------------------------------------------------

void Bullet::CheckLiveOnStart(BubbleColor colour) {
    BulletPreload* preload = gunCtr ? gunCtr->bulletPreload : nullptr;
    if (colour == BubbleColor::None) {
        // None asks for a draw among the colours on the board. Without a bubble manager the list
        // is empty and the loaded bubble stays as it is.
        std::vector<BubbleColor> onBoard = bubbleManager ? ShotColorPicker::BoardColors(*bubbleManager)
                                                         : std::vector<BubbleColor>{};
        if (onBoard.empty()) {
            // Nothing to choose from: the loaded bubble keeps its record.
            if (preload) preload->CheckAvailableBubble();
            return;
        }
        colour = ShotColorPicker::Draw(onBoard);
    }
    if (bubbleManager) SetSpriteData(bubbleManager->GetBubbleData(BubbleKey{BubbleType::Normal, colour}));
    if (preload) preload->CheckAvailableBubble();
}

void Bullet::UpdateNewBullet() {
    BulletPreload* preload = gunCtr ? gunCtr->bulletPreload : nullptr;
    // With no shots left, a booster already loaded or no preload, nothing moves up and the bullet
    // stops. Otherwise the preloaded bubble moves to the gun.
    if (GameDefine::NUMBER_SHOTS <= 0 || IsBoosterBullet(type) || !preload) {
        UpdateMirrorBubbles(BubbleColor::None);
        state = BulletState::Stop;
    } else {
        UpdateMirrorBubbles(preload->bulletData.color);
        preload->MoveToGun(0.0f);
    }
    if (gameCtr) gameCtr->CheckGameOver(false);
}

// ---- contact during flight ----------------------------------------------------------------

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (state != BulletState::Move) return;
    BurstAir(other.gameObject().GetComponentInParent<Bubble>());
}

void Bullet::BurstAirAt(Vector2 pos) {
    // The flight checks its own overlaps every frame: a contact reported by the next
    // physics step would come too late for the frame in which the shot arrives (and the
    // shot lands in a cell an Air bubble may still hold).
    float radius = kAirContactRadius;
    // The collider's own radius takes precedence; kAirContactRadius serves when the collider is
    // missing or not a circle.
    if (auto* circle = dynamic_cast<engine::CircleCollider2D*>(bulletCol)) radius = circle->radius();
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(pos, radius)) {
        // The overlap query can report the bullet's own collider too.
        if (c == bulletCol) continue;
        BurstAir(c->gameObject().GetComponentInParent<Bubble>());
    }
}

void Bullet::BurstAir(Bubble* b) {
    if (!b || b->type != BubbleType::Air || GameState::state == State::Waiting || !gameCtr) return;
    // Only while the board still holds it: an Air bubble bursts once.
    if (gameCtr->At(b->row, b->col) != b) return;
    // Taken off the board before its effect plays, so a second contact from the trigger or the
    // overlap check fails the test above. b is used once more below and must survive the removal.
    gameCtr->RemoveBubble(b->row, b->col, true);
    b->Effect(false, 0);
}

// Redirects the pointers to the bullet's own parts through the map. gameCtr, gunCtr and
// bubbleManager are left out because they belong to the scene.
void Bullet::RemapReferences(const engine::CloneMap& map) {
    for (auto& trail : effectBulletTrail) trail = map.Map(trail);
    for (auto& ring : magicCircles) ring = map.Map(ring);
    bulletRender = map.Map(bulletRender);
    bulletCol = map.Map(bulletCol);
    bulletTarget = map.Map(bulletTarget);
    child = map.Map(child);
}

}  // namespace hexpop
