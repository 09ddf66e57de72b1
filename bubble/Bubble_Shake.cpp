// The elastic shake: a landing shot makes the bubbles around it swing out and back,
// the wave passing on ring by ring and losing strength on the way.
#include <cmath>

#include "board/GameController.h"
#include "bubble/Bubble.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace hexpop {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kFirstSwingLimit = 0.65f;  // furthest a neighbour's body swings out at first
constexpr float kSwingLimit = 0.5f;        // afterwards, and always for the shot itself
constexpr float kWaveKeep = 0.475f;        // share of the speed passed to the next ring
}  // namespace

float Bubble::SwingDisplacement(float speed, float gForce, float t, int swing, bool isBullet) {
    float s = speed * t + 0.5f * gForce * t * t;
    if (swing < 2) s *= isBullet ? 0.5f : 0.75f;
    return s;
}

void Bubble::AddForce(float force, Vector2 forceDirect, float timeRun, bool isDelay, bool isBullet) {
    // A zero swing time would make the deceleration infinite.
    if (!allowForce || timeRun <= 0.0f) return;
    Vector2 dir = forceDirect;
    if (useFixDirect) {
        // Turned back by the bubble's own rotation, so the body moves in screen space.
        float a = -euler.z * engine::math::kDeg2Rad;
        dir = {forceDirect.x * std::cos(a) - forceDirect.y * std::sin(a),
               forceDirect.x * std::sin(a) + forceDirect.y * std::cos(a)};
    }
    timeShake = timeRun;
    speed = force;
    direct = dir;
    gForce = -2.0f * force / timeRun;
    // A running shake simply carries on with the new values.
    if (!running && gameObject().activeInHierarchy()) shakeBubble = StartCoroutine(ShakeRoutine(isDelay, isBullet));
}

engine::Routine Bubble::ShakeRoutine(bool isDelay, bool isBullet) {
    running = true;
    if (isDelay) co_await engine::WaitSeconds(delay);
    ForceNearCell();
    const Vector3 rest = ballStartPos;
    int swing = 0;
    while (std::fabs(speed) > minSpeed) {
        float timer = 0.0f;
        while (true) {
            timer += engine::Time::deltaTime();
            float s = SwingDisplacement(speed, gForce, timer, swing, isBullet);
            // Back through the rest point: the displacement has taken the deceleration's sign.
            bool passedRest = timer > 0.5f * timeShake && s != 0.0f && (s > 0.0f) == (gForce > 0.0f);
            float limit = (swing < 2 && !isBullet) ? kFirstSwingLimit : kSwingLimit;
            Vector2 offset = direct * s;
            if (passedRest || offset.Length() > limit || timer >= timeShake) break;
            if (ball) ball->SetLocalPosition(rest + Vector3(offset, 0.0f));
            co_await engine::WaitFrame();
        }
        speed *= swing == 2 ? friction * 0.5f : friction;
        if (ball) ball->SetLocalPosition(rest);
        gForce = -gForce;
        speed = -speed;
        // The time the parabola takes to come back to zero.
        timeShake = gForce != 0.0f ? -2.0f * speed / gForce : 0.0f;
        ++swing;
    }
    if (ball) ball->SetLocalPosition(rest);
    speed = 0.0f;
    direct = {};
    running = false;
}

void Bubble::StopShake() {
    if (!running) return;
    StopCoroutine(shakeBubble);
    running = false;
    if (ball) ball->SetLocalPosition(ballStartPos);
}

void Bubble::ForceNearCell() {
    const float f = speed * kWaveKeep;
    if (f <= minSpeed || !gameCtr) return;
    const GameController& board = *gameCtr;
    const Vector2 here = Pos();
    // Bubbles already marked for removal there still swing with the wave.
    for (Bubble* near : board.GetListBubblesNearCell(Vec2{row, col}, true)) {
        if (!near || near == this || near->running) continue;
        Vector2 dir = (direct * 2.0f + (near->Pos() - here)).Normalized();
        near->AddForce(f, dir, timeShake, true, false);
    }
}

}  // namespace hexpop
