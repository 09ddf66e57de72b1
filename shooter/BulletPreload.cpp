/*
 * Keeps one waiting bubble beside the launcher, picks its colour and carries it over when the
 * launcher has to be loaded. MoveToGun starts the Travel coroutine, which checks the colour
 * against the board, swings the bubble round gunCenter, hands its data to the Bullet and then
 * returns to the rest place with a new colour. The state field is shared with GunController, which
 * accepts no aim or swap while it is not Stop.
 */
#include "shooter/BulletPreload.h"

#include <cmath>

#include "board/GameController.h"
#include "board/ObjectInstanceManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/BubbleManager.h"
#include "foundation/GameDefine.h"
#include "shooter/Bullet.h"
#include "shooter/GunController.h"
#include "shooter/ShotColorPicker.h"
#include "shooter/SwapMotion.h"

namespace hexpop {

using engine::Vector2;
using engine::Vector3;

// The rest place is read once, before any travel moves the object; Reset later returns to it.
void BulletPreload::Awake() {
    FindSceneServices();
    bubblePos = transform().localPosition().xy();
}

// Fills only pointers that are still null, so whatever the scene has wired is kept.
void BulletPreload::FindSceneServices() {
    if (ObjectInstanceManager* registry = ObjectInstanceManager::Get()) {
        if (!gameCtr) gameCtr = registry->gameController;
        if (!gunCtr) gunCtr = registry->gunController;
        if (!bubbleManager) bubbleManager = registry->bubbleManager;
    }
}

BubbleData BulletPreload::NormalRecord(BubbleColor colour) const {
    if (!bubbleManager) {
        BubbleData data;
        data.type = BubbleType::Normal;
        data.color = colour;
        return data;
    }
    return bubbleManager->GetBubbleData(BubbleKey{BubbleType::Normal, colour});
}

// The waiting bubble becomes Normal whatever it was before, and a record without a sprite path
// clears the picture.
void BulletPreload::SetSprite(const BubbleData& data) {
    bulletData = data;
    type = BulletType::Normal;
    if (bulletRender) bulletRender->SetSprite(data.sprite.empty() ? nullptr : engine::SpriteLibrary::Load(data.sprite));
}

void BulletPreload::CheckAvailableBubble() {
    // -1 means no scripted colour is left, and it also stands in when there is no controller. Any
    // other id is cast straight to BubbleColor.
    int id = gameCtr ? gameCtr->GetNextShootBubbleID() : -1;
    if (id == -1) {
        SetSprite(GetAvailableBubble());
        return;
    }
    // Scripted colours are served in order, whatever the board holds.
    SetSprite(NormalRecord(static_cast<BubbleColor>(id)));
}

BubbleData BulletPreload::GetAvailableBubble() {
    std::vector<BubbleColor> onBoard =
        bubbleManager ? ShotColorPicker::BoardColors(*bubbleManager) : std::vector<BubbleColor>{};
    return NormalRecord(ShotColorPicker::Next(colorHistory, onBoard));
}

// Travel calls this just before moving, because the board may have lost the colour since it was
// picked. A scripted colour is replaced too, and the replacement is drawn without colorHistory.
void BulletPreload::CheckLiveBubble() {
    std::vector<BubbleColor> onBoard =
        bubbleManager ? ShotColorPicker::BoardColors(*bubbleManager) : std::vector<BubbleColor>{};
    for (BubbleColor c : onBoard) {
        if (c == bulletData.color) return;
    }
    SetSprite(NormalRecord(ShotColorPicker::Draw(onBoard)));
}

void BulletPreload::MoveToGun(float delay) {
    // Move is set before the coroutine does any waiting, so the input gate in GunController is
    // already shut during the delay.
    SetVisible(true);
    state = BulletState::Move;
    StartCoroutine(Travel(delay));
}

engine::Routine BulletPreload::Travel(float delay) {
    if (delay > 0.0f) co_await engine::WaitSeconds(delay);
    while (isMoving) co_await engine::WaitFrame();
    CheckLiveBubble();
    isMoving = true;
    const Vector2 centre = gunCtr ? gunCtr->gunCenter : Vector2{};
    SwapMotion motion;
    engine::Transform& t = transform();
    while (!motion.Done()) {
        motion.Advance(engine::Time::deltaTime());
        Vector2 p = SwapMotion::OnCircle(centre, motion.waitingAngle);
        t.SetLocalPosition({p.x, p.y, t.localPosition().z});
        co_await engine::WaitFrame();
    }
    Bullet* bullet = gunCtr ? gunCtr->bullet : nullptr;
    // Snaps to the launcher's recorded place, wherever the last step of the swing ended.
    if (gunCtr) t.SetLocalPosition({gunCtr->bulletLocalPos.x, gunCtr->bulletLocalPos.y, t.localPosition().z});
    state = BulletState::Stop;
    isMoving = false;
    if (bullet) {
        bullet->state = BulletState::Stop;
        bullet->Reset();
        bullet->SetSpriteData(bulletData);
        bullet->gameObject().SetActive(true);
        if (bullet->bulletRender) bullet->bulletRender->SetEnabled(true);
    }
    // The count still includes the bubble just handed over: at 1 that was the last one, so nothing
    // new is drawn.
    if (GameDefine::NUMBER_SHOTS > 1) {
        Reset();
        CheckAvailableBubble();
        // With the default scale of 0.8 the new bubble grows from 0.4 to 0.8 in an eighth of a
        // second.
        t.SetLocalScale(scale * 0.5f);
        engine::Tweens::Scale(t, scale, 0.125f)->SetEase(engine::Ease::OutBack);
    } else {
        SetVisible(false);
    }
    // Tested for equality, so the popup is tied to this one count and not to every lower one.
    if (GameDefine::NUMBER_SHOTS == GameDefine::WARNING_BUBBLE_COUNT) ShowWarningPopup();
}

void BulletPreload::ShowWarningPopup() {
    if (showWarningPopup) showWarningPopup();
}

void BulletPreload::Reset() {
    engine::Transform& t = transform();
    t.SetLocalPosition({bubblePos.x, bubblePos.y, t.localPosition().z});
}

void BulletPreload::SetVisible(bool visible) {
    if (bulletRender) bulletRender->SetEnabled(visible);
}

bool BulletPreload::IsVisible() const { return bulletRender && bulletRender->enabled(); }

void BulletPreload::RemapReferences(const engine::CloneMap& map) { bulletRender = map.Map(bulletRender); }

}  // namespace hexpop
