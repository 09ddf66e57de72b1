/*
 * Common ground for the physics tests: a fixture with known world settings, a component that turns
 * contact callbacks into text, and helpers that build simple objects and count log lines. Tests
 * create objects, attach the log where they want to listen, run frames and then read it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace phystest {

// An empty runtime with the physics world hooked in and default world settings.
struct PhysicsTest : ::testing::Test {
    // As a member it is built before the constructor body runs and destroyed after the destructor
    // body, so the world is installed into a runtime that has already been reset.
    coretest::RuntimeReset reset;
    PhysicsTest() {
        engine::PhysicsWorld::Install();
        engine::Physics2D::ResetLayerCollisions();
        engine::Physics2D::SetGravity({0, -9.81f});
    }
    // The layer matrix is static, so a pair ignored by one test would otherwise stay ignored in
    // later ones.
    ~PhysicsTest() override { engine::Physics2D::ResetLayerCollisions(); }
};

// Writes every contact callback as "self>Kind>other" (object names) into a shared log.
class ContactLog : public engine::Cloneable<ContactLog> {
public:
    // The log is borrowed, not owned, and must live as long as callbacks can arrive. With null,
    // callbacks write no line.
    explicit ContactLog(std::vector<std::string>* log = nullptr) : log_(log) {}
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Add("Collision", c.gameObject->name());
        // Each new collision overwrites this, so after several it holds only the latest.
        last = c;
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override { Add("Enter", other.gameObject().name()); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Add("Exit", other.gameObject().name()); }

    engine::Collision2D last;

private:
    void Add(const char* kind, const std::string& other) {
        if (log_) log_->push_back(gameObject().name() + ">" + kind + ">" + other);
    }
    std::vector<std::string>* log_;
};

// Adds no Rigidbody2D, so the box is static scenery. The size is the full extent: height 1 at y =
// 0 puts the top at 0.5.
inline engine::Object* MakeBox(const std::string& name, engine::Vector2 at, engine::Vector2 size) {
    engine::Object* o = engine::Object::Create(name);
    o->transform().SetPosition({at.x, at.y, 0});
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return o;
}

inline engine::Object* MakeBall(const std::string& name, engine::Vector2 at, engine::RigidbodyType2D type,
                                float radius = 0.5f) {
    engine::Object* o = engine::Object::Create(name);
    o->transform().SetPosition({at.x, at.y, 0});
    o->AddComponent<engine::Rigidbody2D>()->SetBodyType(type);
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    return o;
}

inline size_t Count(const std::vector<std::string>& log, const std::string& entry) {
    size_t n = 0;
    // Only whole, equal lines count; part of a name does not match.
    for (auto& line : log) n += line == entry ? 1 : 0;
    return n;
}

}  // namespace phystest
