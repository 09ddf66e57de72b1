/*
 * Turns touches into aiming, shooting, swapping and booster use, and runs the line of aiming dots.
 * InputHandle runs each frame: it checks whether the launcher may act, advances firstState, and on
 * release picks one action. While aiming, the Bullet works out the path and SetDotPath lays the
 * dots along it; the dots move between listDotActive and listDotDisable. Most actions end in
 * ResetDirectLine, which clears the aim and the dots. The states of the Bullet and the
 * BulletPreload close the input gate while either bubble is busy.
 */
#include "shooter/GunController.h"

#include <algorithm>
#include <cmath>

#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/EnumNames.h"
#include "foundation/GameDefine.h"
#include "foundation/GameManager.h"
#include "foundation/GameState.h"
#include "presentation/PoolObj.h"
#include "shooter/Bullet.h"
#include "shooter/BulletPreload.h"
#include "shooter/DotLine.h"
#include "shooter/SwapMotion.h"
#include "ui/UIInGameController.h"

namespace hexpop {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr Vector2 kUp{0.0f, 1.0f};
constexpr Vector2 kDown{0.0f, -1.0f};
constexpr Vector2 kDotParking{-99.0f, -99.0f};
constexpr float kDotScale = 1.2f;
}  // namespace

// Only empty pointers are filled, so scene wiring wins. The two transforms are cached here, and
// the rest of the class moves the bubbles through them.
void GunController::FindSceneServices() {
    if (ObjectInstanceManager* registry = ObjectInstanceManager::Get()) {
        if (!gameCtr) gameCtr = registry->gameController;
    }
    if (!cam) cam = engine::Camera::main();
    if (bullet && !bulletTr) bulletTr = &bullet->transform();
    if (bulletPreload && !bulletPreloadTr) bulletPreloadTr = &bulletPreload->transform();
}

// The order matters: the services come first, gunPos must be known before UpdateUIPos projects it
// to the screen, and the rest positions are read before any swap or travel has moved the bubbles.
void GunController::Start() {
    FindSceneServices();
    dotPath.assign(3, Vector2{});
    gunPos = transform().position().xy();
    GameDefine::BOTTOM = gunPos.y - 0.5f;
    UpdateUIPos();
    CreateDot();
    ResetDirectLine();
    // The time a dot needs to cover one gap: 0.5 units at 2 units per second gives 0.25 s. A dot
    // added at the launcher after each such wait keeps the spacing even.
    timeWaitAddDot = dotSpeed > 0.0f ? dotDistance / dotSpeed : 0.0f;
    UpdateMove(0);
    if (bulletPreloadTr) preloadLocalPos = bulletPreloadTr->localPosition().xy();
    // BulletPreload also snaps to this position at the end of its travel.
    if (bulletTr) bulletLocalPos = bulletTr->localPosition().xy();
    // Counts as a shot for the gate, so input opens only kShotGate after the start.
    lastShootTime = engine::Time::time();
}

void GunController::Update() { InputHandle(); }

// Without a camera the point comes back unchanged, as it does in ScreenToWorld.
Vector2 GunController::WorldToScreen(Vector2 world) const {
    engine::Camera* c = cam ? cam : engine::Camera::main();
    return c ? c->WorldToScreenPoint(Vector3(world, 0.0f)).xy() : world;
}

Vector2 GunController::ScreenToWorld(Vector2 screen) const {
    engine::Camera* c = cam ? cam : engine::Camera::main();
    return c ? c->ScreenToWorldPoint(Vector3(screen, 0.0f)).xy() : screen;
}

// Caches screen positions, which hold only for the launcher and camera as they stand now; after
// either moves this has to run again. The launch point given to the bullet stays in world units.
void GunController::UpdateUIPos() {
    gunUIPos = WorldToScreen(gunPos) + gunUIPosOffset;
    circleUIPos = WorldToScreen(circle ? circle->position().xy() : gunPos);
    if (bullet && bulletTr) bullet->rootBullet = bulletTr->position().xy();
}

bool GunController::IsWithinAngle(Vector2 direction, Vector2 axis, float maxAngle) {
    // A zero vector has no direction, so a touch exactly on the origin counts as outside the cone.
    if (direction.SqrLength() <= 1e-12f) return false;
    return Vector2::Angle(direction, axis) < maxAngle;
}

bool GunController::IsSwithchArea(Vector2 screenPos) const {
    // Measured in world units, so the circle covers the same part of the scene at any screen
    // resolution.
    Vector2 world = ScreenToWorld(screenPos);
    Vector2 centre = circle ? circle->position().xy() : gunPos;
    return Vector2::Distance(world, centre) < kSwapCircleRadius;
}

bool GunController::IsBoosterTriggerArea(Vector2 screenPos) const {
    int layer = engine::LayerMask::NameToLayer(GameDefine::BOOSTER_TRIGGER);
    // A negative index means the layer name is unknown, and then no point counts as a trigger.
    if (layer < 0) return false;
    return engine::Physics2D::OverlapPoint(ScreenToWorld(screenPos), engine::LayerMask::Bit(layer)) != nullptr;
}

bool GunController::IsSpecialBooster(BulletType type) { return IsBoosterBullet(type); }

// ---- input ----------------------------------------------------------------------------------

void GunController::InputHandle() {
    const Vector2 touch = Input::MousePosition();
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    const bool released = Input::GetMouseButtonUp(0);
    if (Input::IsPointerConsumed()) return;

    // Both bubbles must be at rest, so nothing can be aimed or swapped during a flight, a swap or
    // a reload. HELP_GAME shuts the gate as well, which sends tutorial touches through
    // TutorialRelease instead.
    const bool gateOpen = !GameManager::HELP_GAME && GameState::state == State::Ingame &&
                          GameState::stateIngame != StateIngame::Wait && bulletPreload &&
                          bulletPreload->state == BulletState::Stop && bullet && bullet->state == BulletState::Stop &&
                          engine::Time::time() - lastShootTime >= kShotGate;
    if (!gateOpen) {
        // Behind a shut gate only the release counts: it serves the tutorial or skips the victory
        // effect.
        if (released) {
            if (GameManager::HELP_GAME && GameState::state != State::Pause) TutorialRelease(touch);
            if (GameState::state == State::GameWin) SkipVictoryOnRelease();
        }
        return;
    }
    if (isSwitchingBooster) return;

    // ---- the state step of this frame ----
    switch (firstState) {
        case FirstTouchState::None:
            // This leaves the whole method, so a release in the top band does nothing either. The
            // test applies only before an aim has begun; a running aim may move into the band.
            if (touch.y >= static_cast<float>(engine::Screen::height()) - kTopDeadZone) return;
            if (pressed) {
                firstPressPos = touch;
                // Each press decides afresh: a release that swapped or shot leaves the flag
                // as it was, and a stale one would block every later aim.
                preTriggerBooster = IsBoosterTriggerArea(touch);
            }
            if (held && touch.y > gunUIPos.y && !preTriggerBooster) {
                if (removeTutorialFinger) removeTutorialFinger();
                pressPos = touch;
                // Directions are taken from the offset launcher point gunUIPos, in screen space.
                lineDirect = (touch - gunUIPos).Normalized();
                // The circle is tested first, so a touch on it is not yet an aim even when its
                // angle would fit.
                if (IsSwithchArea(touch)) {
                    firstState = FirstTouchState::In;
                } else if (pressPos.y >= circleUIPos.y && IsWithinAngle(lineDirect, kUp, maxAnlge)) {
                    firstState = FirstTouchState::Up;
                    // Dots still active may carry the look of an earlier bubble, so they are given
                    // the loaded one's sprite.
                    for (Dot& d : listDotActive) SetDotSprite(d, bullet->bulletData.color, bullet->type);
                } else if (IsWithinAngle(lineDirect, kDown, maxAnlge)) {
                    firstState = FirstTouchState::Down;
                    for (Dot& d : listDotActive) SetDotSprite(d, bullet->bulletData.color, bullet->type);
                }
            }
            break;
        case FirstTouchState::In:
            if (held && !IsSwithchArea(touch)) {
                // On leaving the circle only the height decides between Up and Down; the angle is
                // checked from the next frame on.
                firstState = touch.y >= circleUIPos.y ? FirstTouchState::Up : FirstTouchState::Down;
            }
            break;
        case FirstTouchState::Up:
        case FirstTouchState::Down:
            if (held) {
                lineDirect = (touch - gunUIPos).Normalized();
                bool up = firstState == FirstTouchState::Up;
                if (IsWithinAngle(lineDirect, up ? kUp : kDown, maxAnlge)) {
                    // Pulling back aims the opposite way: a touch 3 left of and 4 below the
                    // launcher gives (-0.6, -0.8), and the shot goes along (0.6, 0.8).
                    bullet->PreCheckTarget(up ? lineDirect : -lineDirect);
                } else {
                    // Leaving the cone drops the aim and sets firstState to None. A finger still
                    // held can start a new aim without a fresh press, because that state tests
                    // held.
                    ResetDirectLine();
                }
            }
            break;
    }

    if (!released) return;
    // ---- the release ----
    if (IsBoosterTriggerArea(touch) && preTriggerBooster && IsAdsBoosterReady()) {
        ResetDirectLine();
        preTriggerBooster = false;
        UseAdsBooster();
        return;
    }
    // Both ends of the touch must lie below the launcher. A pull-back shot that was pressed above
    // it fails this test and goes on to the shot below.
    if (firstPressPos.y < gunUIPos.y && touch.y < gunUIPos.y) {
        SwapBubble();
        ResetDirectLine();
        return;
    }
    if (firstState == FirstTouchState::Up || firstState == FirstTouchState::Down) {
        // Worked out again from the release point; if that lies outside the cone, the shot is
        // cancelled by the reset at the end.
        lineDirect = (touch - gunUIPos).Normalized();
        bool up = firstState == FirstTouchState::Up;
        if (IsWithinAngle(lineDirect, up ? kUp : kDown, maxAnlge)) {
            PlayShootPose();
            HideAllAimingDots();
            // Must come before ResetDirectLine, which sets firstState to None: ShootBullet reads
            // that state to know whether to reverse the direction.
            ShootBullet();
            ResetDirectLine();
            return;
        }
    }
    ResetDirectLine();
    preTriggerBooster = false;
}

void GunController::ShootBullet() {
    if (!bullet) return;
    lastShotDirection = firstState == FirstTouchState::Down ? -lineDirect : lineDirect;
    bullet->ShootBullet(lastShotDirection);
    lastShootTime = engine::Time::time();
}

// ---- the swap -------------------------------------------------------------------------------

void GunController::SwapBubble() {
    // With one shot left there is no second bubble to swap with. A booster is refused too, since
    // SwitchType carries only the bubble data and SetSprite would turn the waiting bubble into a
    // Normal one.
    if (switchingBubble || GameDefine::NUMBER_SHOTS <= 1 || !bullet || !bulletPreload ||
        IsSpecialBooster(bullet->type) || isSwitchingBooster) {
        return;
    }
    if (GameManager::HELP_GAME && hideTutorialHighlight) hideTutorialHighlight();
    // Set before the coroutine starts, so the gate is shut from this moment.
    bullet->state = BulletState::Wait;
    StartCoroutine(StartSwap());
}

// Moves both bubbles round gunCenter, each towards the other's place, then exchanges their data
// and puts each object back at its own rest position. There is no wait between the exchange and
// the return, so no frame shows the two steps apart.
engine::Routine GunController::StartSwap() {
    PlaySound("Eff_BubbleSwap");
    bullet->UpdateMirrorBubbles(bulletPreload->bulletData.color, true);
    switchingBubble = true;
    bullet->FadeOutMagicCircle(0.25f);
    SwapMotion motion;
    while (!motion.Done()) {
        motion.Advance(engine::Time::deltaTime());
        Vector2 loaded = SwapMotion::OnCircle(gunCenter, motion.loadedAngle);
        Vector2 waiting = SwapMotion::OnCircle(gunCenter, motion.waitingAngle);
        if (bulletTr) bulletTr->SetLocalPosition({loaded.x, loaded.y, bulletTr->localPosition().z});
        if (bulletPreloadTr) {
            bulletPreloadTr->SetLocalPosition({waiting.x, waiting.y, bulletPreloadTr->localPosition().z});
        }
        co_await engine::WaitFrame();
    }
    SwitchType();
    if (bulletTr) {
        bulletTr->SetLocalPosition({bulletLocalPos.x, bulletLocalPos.y, bulletTr->localPosition().z});
        bulletTr->SetLocalScale({1, 1, 1});
    }
    if (bulletPreloadTr) {
        bulletPreloadTr->SetLocalPosition({preloadLocalPos.x, preloadLocalPos.y, bulletPreloadTr->localPosition().z});
        // The waiting bubble goes back to its own display scale, while the loaded one is shown at
        // full size.
        bulletPreloadTr->SetLocalScale(bulletPreload->scale);
    }
    // Opens the input gate again, so it comes after the data and positions are in order.
    bullet->state = BulletState::Stop;
    switchingBubble = false;
}

void GunController::SwitchType() {
    // The loaded record is copied out first, because the launcher is about to take the other one.
    // No new colour is drawn by a swap.
    BubbleData loaded = bullet->bulletData;
    bullet->SetSpriteData(bulletPreload->bulletData);
    bulletPreload->SetSprite(loaded);
}

// ---- the aiming dots ----------------------------------------------------------------------

void GunController::CreateDot() {
    // Sprites are loaded once and kept per dot type, so recolouring a dot while aiming only needs
    // a lookup. Several entries of the same type are joined into one list.
    dotDic.clear();
    for (const DotData& data : dotDatas) {
        std::vector<engine::SpritePtr>& sprites = dotDic[data.type];
        for (const std::string& path : data.listSprite) sprites.push_back(engine::SpriteLibrary::Load(path));
    }
    for (int i = 0; i < dotCount; ++i) {
        Dot d = GetDot(BubbleColor::Blue, BulletType::Normal);
        HideDot(d);
        listDotDisable.push_back(d);
    }
}

// Takes a hidden dot if there is one and asks the pool only when none is left. A reused dot keeps
// its object and renderer, but starts again at distance 0 with the sprite asked for.
Dot GunController::GetDot(BubbleColor colour, BulletType bulletType) {
    Dot d;
    if (!listDotDisable.empty()) {
        d = listDotDisable.back();
        listDotDisable.pop_back();
        if (d.object) d.object->SetActive(true);
        d.distance = 0.0f;
    } else {
        // Without a dot pool the line is still worked out, only not drawn.
        engine::Object* o = PoolObj::instance ? PoolObj::instance->GetObj(PoolItem::GunDot) : nullptr;
        if (!o) {
            SetDotSprite(d, colour, bulletType);
            return d;
        }
        // The polyline is local to the launcher; as its child, a dot can use those points directly
        // as its local position.
        o->transform().SetParent(&transform(), false);
        o->transform().SetLocalScale({kDotScale, kDotScale, 1.0f});
        o->SetActive(true);
        d.object = o;
        d.dot = &o->transform();
        d.render = o->GetComponentInChildren<engine::SpriteRenderer>();
        d.distance = 0.0f;
    }
    SetDotSprite(d, colour, bulletType);
    return d;
}

void GunController::SetDotSprite(Dot& d, BubbleColor colour, BulletType bulletType) {
    d.type = IsSpecialBooster(bulletType) ? DotType::Special : DotType::Normal;
    if (!d.render) return;
    auto it = dotDic.find(d.type);
    if (it == dotDic.end() || it->second.empty()) return;
    // Boosters use the first sprite of their list, normal bubbles the one at their colour's enum
    // value. The order of the authored list must follow that enum; an index past the end falls
    // back to the first.
    size_t index = d.type == DotType::Special ? 0 : static_cast<size_t>(colour);
    if (index >= it->second.size()) index = 0;
    d.render->SetSprite(it->second[index]);
}

void GunController::HideDot(Dot& d) {
    // A dot lent by the pool stays a child of the launcher for the whole level: it is only hidden.
    if (d.object) d.object->SetActive(false);
}

void GunController::PlaceDot(Dot& d) {
    if (!d.dot) return;
    Vector2 p = DotLine::PointAt(polyline, d.distance);
    d.dot->SetLocalPosition({p.x, p.y, d.dot->localPosition().z});
}

void GunController::SetDotPath(const std::vector<Vector2>& path, BubbleColor colour, BulletType bulletType) {
    DotLine::MakeDotPath(path, gunPos, dotPath);
    ShowLine(IsSpecialBooster(bulletType), colour, bulletType);
}

// Called for each new path while aiming. The first call lays out the whole row, and later calls
// move it on and fit it to the new length. listDotActive stays sorted by distance, nearest first,
// so the last entry is the one to compare with the end.
void GunController::ShowLine(bool fullLine, BubbleColor colour, BulletType bulletType) {
    DotLine::Polyline(dotPath, fullLine, polyline);
    const float length = DotLine::Length(polyline);
    // A zero gap would divide by zero here and keep the filling loop below from ever ending.
    const float spacing = std::max(dotDistance, 1e-3f);
    if (listDotActive.empty()) {
        // A line of 5.2 with a gap of 0.5 gets 10 dots, at 0 to 4.5.
        int n = static_cast<int>(std::floor(length / spacing));
        for (int i = 0; i < n; ++i) {
            Dot d = GetDot(colour, bulletType);
            d.distance = static_cast<float>(i) * spacing;
            PlaceDot(d);
            listDotActive.push_back(d);
        }
        // The handle guards against a second feeder, which would add dots at twice the rate.
        if (waitAddDot == 0) waitAddDot = StartCoroutine(WaitAddDot());
        return;
    }
    const float step = dotSpeed * engine::Time::deltaTime();
    for (Dot& d : listDotActive) {
        d.distance += step;
        PlaceDot(d);
    }
    // Fills the far end when the line has grown: with length 5, gap 0.5 and the last dot at 2.8,
    // dots are added at 3.3, 3.8, 4.3 and 4.8.
    while (!listDotActive.empty() && listDotActive.back().distance < length - spacing) {
        Dot d = GetDot(colour, bulletType);
        d.distance = listDotActive.back().distance + spacing;
        PlaceDot(d);
        listDotActive.push_back(d);
    }
    // Never past the end of the line: for a normal bubble, the segment after the first bounce.
    while (!listDotActive.empty() && listDotActive.back().distance > length) {
        Dot d = listDotActive.back();
        listDotActive.pop_back();
        HideDot(d);
        listDotDisable.push_back(d);
    }
}

// Feeds one new dot at the launcher per gap travelled, replacing those that run off the far end.
// The loop has no end of its own; ResetDirectLine stops it.
engine::Routine GunController::WaitAddDot() {
    while (true) {
        co_await engine::WaitSeconds(timeWaitAddDot);
        BubbleColor colour = bullet ? bullet->bulletData.color : BubbleColor::Blue;
        BulletType bulletType = bullet ? bullet->type : BulletType::Normal;
        Dot d = GetDot(colour, bulletType);
        d.distance = 0.0f;
        // Parked out of sight until the next frame places it.
        if (d.dot) d.dot->SetLocalPosition({kDotParking.x, kDotParking.y, d.dot->localPosition().z});
        // Distance 0 is the smallest, so inserting at the front keeps the list sorted.
        listDotActive.insert(listDotActive.begin(), d);
    }
}

// The dots go back to listDotDisable, where GetDot finds them for the next aim.
void GunController::HideAllAimingDots() {
    for (Dot& d : listDotActive) {
        HideDot(d);
        listDotDisable.push_back(d);
    }
    listDotActive.clear();
}

// Ends the aim and can be called when none is running. The feeder is stopped first, or it would go
// on adding dots to the emptied list, and its handle is cleared so that ShowLine can start it
// again. The bool argument is ignored.
void GunController::ResetDirectLine(bool) {
    if (waitAddDot != 0) {
        StopCoroutine(waitAddDot);
        waitAddDot = 0;
    }
    HideAllAimingDots();
    firstState = FirstTouchState::None;
    if (bullet) bullet->DisableTargetBubble();
    if (bullet) {
        bullet->TellBoardTarget(false, Vec2{});
        if (IsSpecialBooster(bullet->type)) bullet->ResetBoosterHighlight();
    }
}

// Besides ending the aim, this hides both bubbles; ResetDirectLineFinishGame leaves them as they
// are.
void GunController::ResetFinishGame() {
    ResetDirectLine();
    if (bullet && bullet->bulletRender) bullet->bulletRender->SetEnabled(false);
    if (bulletPreload) bulletPreload->SetVisible(false);
}

void GunController::ResetDirectLineFinishGame() { ResetDirectLine(); }

// ---- seams for pieces built later ------------------------------------------------------------

bool GunController::TutorialRelease(Vector2 touch) {
    // Only the action the tutorial teaches goes through; any other release is refused,
    // so the lesson cannot be skipped by a stray tap.
    switch (tutorialAction ? tutorialAction() : TaughtAction::None) {
        case TaughtAction::Booster:
            if (!IsBoosterTriggerArea(touch)) return false;
            UseAdsBooster();
            return true;
        case TaughtAction::Swap:
            // Only the release point is tested here, while the swap in normal play also looks at
            // where the press began.
            if (touch.y >= gunUIPos.y) return false;
            SwapBubble();
            ResetDirectLine();
            return true;
        case TaughtAction::Tap:
            if (touch.y >= static_cast<float>(engine::Screen::height()) - kTopDeadZone) return false;
            // A tap has no effect in the launcher itself; it only takes the highlight away.
            if (hideTutorialHighlight) hideTutorialHighlight();
            return true;
        case TaughtAction::None: break;
    }
    return false;
}

// With no callback wired the booster counts as not ready, so the release falls through to the
// other actions.
bool GunController::IsAdsBoosterReady() const { return adsBoosterReady && adsBoosterReady(); }

void GunController::UseAdsBooster() {
    if (useAdsBooster) useAdsBooster();
}

void GunController::SkipVictoryOnRelease() {
    if (UIInGameController::Instance) UIInGameController::Instance->SkipVictoryEffect();
}

void GunController::PlayShootPose() {
    if (playShootPose) playShootPose();
}

void GunController::PlaySound(const char* cue) {
    std::optional<TypeAudio> type = ParseTypeAudio(cue);
    // A cue name that does not parse to a TypeAudio stays silent.
    if (type && gameCtr) gameCtr->PlaySound(*type);
}

// The cached transforms must be remapped along with their bubbles: FindSceneServices skips
// pointers that are already set, so a clone would otherwise go on moving the original's bubbles.
void GunController::RemapReferences(const engine::CloneMap& map) {
    bullet = map.Map(bullet);
    bulletPreload = map.Map(bulletPreload);
    bulletTr = map.Map(bulletTr);
    bulletPreloadTr = map.Map(bulletPreloadTr);
    circle = map.Map(circle);
    txtNumberShoot = map.Map(txtNumberShoot);
    cam = map.Map(cam);
}

}  // namespace hexpop
