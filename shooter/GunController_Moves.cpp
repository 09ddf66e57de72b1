// The move counter: its text, the blink at three shots left, and the number popups that
// gains and losses of moves produce.
#include <algorithm>
#include <string>

#include "bubble/Bubble.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameDefine.h"
#include "foundation/GameState.h"
#include "presentation/PoolObj.h"
#include "shooter/BulletPreload.h"
#include "shooter/GunController.h"

namespace hexpop {

using engine::Vector3;

namespace {
// BlinkNumber takes six of these steps, so one blink lasts 6 × 0.15 = 0.9 s.
constexpr float kBlinkStep = 0.15f;
constexpr float kRise = 1.5f;
constexpr float kRiseTime = 0.75f;
constexpr float kPopScale = 1.5f;
constexpr float kPopTime = 0.35f;

engine::TextRenderer* TextOf(engine::Object* o) { return o ? o->GetComponentInChildren<engine::TextRenderer>() : nullptr; }
}  // namespace

// std::to_string already writes the minus sign, so only gains need a prefix; zero comes out as a
// plain "0".
std::string GunController::NumberText(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

void GunController::ShowCounter() {
    if (txtNumberShoot) txtNumberShoot->SetText(std::to_string(GameDefine::NUMBER_SHOTS));
}

// The colour is reset even when no blink is running, because a finished blink leaves the text in
// the warning colour.
void GunController::StopBlink() {
    if (effNumberRunning) {
        StopCoroutine(countIE);
        effNumberRunning = false;
    }
    if (txtNumberShoot) txtNumberShoot->SetColor(colorTextNormal);
}

// Only a count of exactly three starts the warning: going from 4 to 3 triggers it, going from 4 to
// 2 does not. While a blink runs, effNumberRunning makes further calls do nothing, so callers may
// call this more than once for the same change.
void GunController::StartBlinkIfWarning() {
    if (GameDefine::NUMBER_SHOTS == kWarningShots && !effNumberRunning && GameState::state != State::GameWin) {
        EffectNumberShoot();
        if (onLowMoves) onLowMoves();
    }
}

// The count never drops below zero: 2 with a value of -5 gives 0. The new total is stored before
// the text and the warning check, since both read NUMBER_SHOTS.
void GunController::UpdateMove(int value) {
    const int before = GameDefine::NUMBER_SHOTS;
    const int after = std::max(0, before + value);
    // Only a rise across the threshold ends the warning, for example 2 + 5 = 7.
    if (before <= kWarningShots && after > kWarningShots) StopBlink();
    GameDefine::NUMBER_SHOTS = after;
    ShowCounter();
    StartBlinkIfWarning();
}

void GunController::EffectNumberShoot() {
    // Raised before the coroutine starts, so a second StartBlinkIfWarning in the same call chain,
    // as in UpdateMoveWithEffect, finds it set.
    effNumberRunning = true;
    PlaySound("Eff_UI5MoveLeft");
    countIE = StartCoroutine(BlinkNumber());
}

engine::Routine GunController::BlinkNumber() {
    for (int i = 0; i < 6; ++i) {
        if (txtNumberShoot) txtNumberShoot->SetColor(i % 2 == 0 ? colorTextWarning : colorTextNormal);
        co_await engine::WaitSeconds(kBlinkStep);
    }
    // The last loop step (i = 5) shows the normal colour; this puts the warning colour back, and
    // it stays until StopBlink.
    if (txtNumberShoot) txtNumberShoot->SetColor(colorTextWarning);
    effNumberRunning = false;
}

void GunController::UpdateMoveWithEffect(int value) {
    UpdateMove(value);
    StartTextEffect(value);
}

void GunController::UpdateOutOfMoveBonus(int value) {
    UpdateMove(value);
    StartTextEffect(value);
    // Called last, so the handler sees the raised count.
    if (onMovesGranted) onMovesGranted();
}

void GunController::StartTextEffect(int value) {
    StartBlinkIfWarning();
    Vector3 where = bulletPreloadTr ? bulletPreloadTr->position() : transform().position();
    ShowNumberPopup(value, value < 0 ? PoolItem::NumberNegative : PoolItem::NumberPositive, where, false,
                    NumberText(value));
}

void GunController::ShowNumberPopup(int, PoolItem kind, Vector3 where, bool red, const std::string& text) {
    engine::Object* number = PoolObj::instance ? PoolObj::instance->GetObj(kind) : nullptr;
    if (!number) return;
    engine::Transform& t = number->transform();
    t.SetPosition(where);
    engine::TextRenderer* label = TextOf(number);
    if (label) {
        label->SetText(text);
        if (red) label->SetColor({1.0f, 0.15f, 0.15f, 1.0f});
        label->SetAlpha(1.0f);
    }
    // Kept so the pop is relative to the object's own scale; the two yoyo loops bring it back
    // there.
    Vector3 baseScale = t.localScale();
    auto seq = engine::Tweens::Sequence(*number);
    seq->Append(engine::Tweens::MoveY(t, where.y + kRise, kRiseTime));
    // Up and back takes 2 × 0.35 = 0.7 s, which fits inside the 0.75 s rise.
    seq->Join(engine::Tweens::Scale(t, baseScale * kPopScale, kPopTime)->SetLoops(2, engine::LoopType::Yoyo));
    if (label) seq->Join(engine::Tweens::Fade(*label, 0.0f, kRiseTime, *number));
    // Runs once the rise and fade are over. The alpha is restored before the object goes back to
    // the pool, so its next use does not start invisible.
    seq->AppendCallback([number, label] {
        if (label) label->SetAlpha(1.0f);
        if (PoolObj::instance) PoolObj::instance->SetObj(number);
    });
}

// The stored count changes at once, so game logic sees the new total while the number is still
// flying; NumberFlyToCounter refreshes the text on landing.
void GunController::UpdateMoveWithEffect3(Bubble* bubble, int value) {
    GameDefine::NUMBER_SHOTS = std::max(0, GameDefine::NUMBER_SHOTS + value);
    // The counter keeps its old value until the number arrives.
    PoolItem kind = value >= 0 ? PoolItem::NumberPositive3 : PoolItem::NumberNegative3;
    engine::Object* number = PoolObj::instance ? PoolObj::instance->GetObj(kind) : nullptr;
    Vector3 from = bubble ? bubble->transform().position() : transform().position();
    if (!number) {
        // With nothing to fly, the text has to be refreshed here or it would keep the old count.
        BeforeAnimUpdateMove();
        return;
    }
    if (engine::TextRenderer* label = TextOf(number)) {
        label->SetText(NumberText(value));
        label->SetSortingLayerName(GameDefine::SL_EFFECT);
    }
    StartCoroutine(NumberFlyToCounter(number, from, value, false, value));
}

// Here value is the amount to take away: 3 turns 10 into 7. showValue affects only the popup text
// and is printed with the sign it arrives with.
void GunController::UpdateMoveByBombPoison(Bubble* bubble, int value, int showValue) {
    GameDefine::NUMBER_SHOTS = std::max(0, GameDefine::NUMBER_SHOTS - value);
    engine::Object* fly = PoolObj::instance ? PoolObj::instance->GetObj(PoolItem::BombPoisonFly) : nullptr;
    Vector3 from = bubble ? bubble->transform().position() : transform().position();
    if (!fly) {
        BeforeAnimUpdateMove();
        return;
    }
    StartCoroutine(NumberFlyToCounter(fly, from, value, true, showValue));
}

engine::Routine GunController::NumberFlyToCounter(engine::Object* number, Vector3 from, int value, bool bombPoison,
                                                  int showValue) {
    engine::Transform& t = number->transform();
    t.SetPosition(from);
    Vector3 to = txtNumberShoot ? txtNumberShoot->transform().position() : transform().position();
    float flight = 0.0f;
    if (bombPoison) {
        flight = 0.75f;
        engine::Tweens::Move(t, to, flight)->SetEase(engine::Ease::InSine);
    } else {
        flight = 1.0f;
        // A pooled object may still carry a scale from earlier use.
        t.SetLocalScale({1, 1, 1});
        auto seq = engine::Tweens::Sequence(*number);
        seq->Append(engine::Tweens::Scale(t, 1.75f, 0.5f)->SetEase(engine::Ease::OutQuad));
        seq->Append(engine::Tweens::Scale(t, 1.0f, 0.5f)->SetEase(engine::Ease::InQuad));
        engine::Tweens::Jump(t, to, 6.0f, 1, flight)->SetEase(engine::Ease::InSine);
    }
    // The wait equals the length of the move, and of the two 0.5 s scale steps, so the object
    // returns to the pool only after its flight.
    co_await engine::WaitSeconds(flight);
    PlaySound("Eff_UIUpdateMoveNumber");
    if (PoolObj::instance) PoolObj::instance->SetObj(number);
    // One bump at a time: a second number landing within the 0.4 s would read the enlarged scale
    // as the resting one and leave the counter too big.
    if (!txtNumberShotBusy && txtNumberShoot) {
        txtNumberShotBusy = true;
        engine::Transform& counter = txtNumberShoot->transform();
        Vector3 s = counter.localScale();
        auto bump = engine::Tweens::Sequence(*this);
        bump->Append(engine::Tweens::Scale(counter, Vector3{s.x * 1.5f, s.x * 1.5f, s.z}, 0.2f));
        bump->Append(engine::Tweens::Scale(counter, s, 0.2f));
        bump->AppendCallback([this] { txtNumberShotBusy = false; });
    }
    if (bombPoison) {
        ShowNumberPopup(showValue, PoolItem::NumberNegative, to, true, NumberText(showValue));
    } else {
        ShowNumberPopup(value, value < 0 ? PoolItem::NumberNegative : PoolItem::NumberPositive, to, false,
                        NumberText(value));
    }
    // Writes the current total, not this number's share: from 10, with two +3 numbers in the air,
    // the first landing already shows 16.
    BeforeAnimUpdateMove();
}

void GunController::BeforeAnimUpdateMove() {
    // The earlier count is not known here, so the blink is stopped whenever the total is above the
    // threshold; with no blink running this merely sets the normal colour.
    if (GameDefine::NUMBER_SHOTS > kWarningShots) StopBlink();
    ShowCounter();
    StartBlinkIfWarning();
}

}  // namespace hexpop
