// One physics step with 150 falling bodies (target: <= 0.5 ms in the release build).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

constexpr int kFalling = 150;
// Bodies are put back on top every two seconds of simulation, so the step measured is
// one of bodies falling and landing, not of a settled heap that sleeps.
constexpr int kStepsPerDrop = 100;

Object* Box(const char* name, Vector2 at, Vector2 size) {
    Object* o = Object::Create(name);
    o->transform().SetPosition({at.x, at.y, 0});
    o->AddComponent<BoxCollider2D>()->SetSize(size);
    return o;
}

struct Board {
    std::vector<Rigidbody2D*> falling;

    Board() {
        Runtime::Reset();
        Box("floor", {5.5f, -1}, {13, 1});
        Box("leftWall", {-0.5f, 8}, {1, 20});
        Box("rightWall", {11.5f, 8}, {1, 20});
        for (int i = 0; i < kFalling; ++i) {
            Object* o = Object::Create("bubble");
            auto* body = o->AddComponent<Rigidbody2D>();
            body->SetGravityScale(1.45f);
            o->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
            falling.push_back(body);
        }
        Drop();
    }
    ~Board() { Runtime::Reset(); }

    void Drop() {
        for (int i = 0; i < kFalling; ++i) {
            float x = 0.5f + static_cast<float>(i % 11);
            float y = 2.0f + 0.9f * static_cast<float>(i / 11);
            falling[static_cast<size_t>(i)]->transform().SetPosition({x + 0.05f * static_cast<float>(i % 3), y, 0});
            falling[static_cast<size_t>(i)]->SetVelocity({0, -1});
        }
    }
};

void Run(benchmark::State& state, Board& board) {
    int steps = 0;
    for (auto _ : state) {
        if (++steps % kStepsPerDrop == 0) {
            state.PauseTiming();
            board.Drop();
            state.ResumeTiming();
        }
        PhysicsWorld::Get().Step();
    }
}

void BM_Step150Falling(benchmark::State& state) {
    Board board;
    Run(state, board);
}
BENCHMARK(BM_Step150Falling)->Unit(benchmark::kMicrosecond);

// The same inside a full board of 220 resting bubbles (kinematic, on a layer the falling
// ones ignore, as in the game) and a flying shot (a kinematic trigger) crossing them:
// adds the pass that finds the trigger pairs Box2D leaves out.
void BM_Step150FallingThroughRestingBoard(benchmark::State& state) {
    Board board;
    int resting = LayerMask::Define("Bubble");
    int dropping = LayerMask::Define("ItemDrop");
    Physics2D::IgnoreLayerCollision(resting, dropping);
    for (Rigidbody2D* body : board.falling) body->gameObject().SetLayer(dropping);
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 11; ++c) {
            Object* o = Object::Create("resting");
            o->transform().SetPosition({0.5f + static_cast<float>(c) + 0.5f * static_cast<float>(r % 2),
                                        2.0f + 0.866f * static_cast<float>(r), 0});
            o->SetLayer(resting);
            o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            o->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        }
    }
    Object* shot = Object::Create("shot");
    shot->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* trigger = shot->AddComponent<CircleCollider2D>();
    trigger->SetTrigger(true);
    int steps = 0;
    for (auto _ : state) {
        ++steps;
        shot->transform().SetPosition({5.5f, 2.0f + static_cast<float>(steps % 200) * 0.1f, 0});
        if (steps % kStepsPerDrop == 0) {
            state.PauseTiming();
            board.Drop();
            state.ResumeTiming();
        }
        PhysicsWorld::Get().Step();
    }
    Physics2D::ResetLayerCollisions();
}
BENCHMARK(BM_Step150FallingThroughRestingBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
