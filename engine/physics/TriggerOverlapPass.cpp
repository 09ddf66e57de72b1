/*
 * Finds trigger overlaps between bodies of which neither is dynamic, and turns them into enter and
 * exit events. Run builds the full set of current pairs after a step and compares it with pairs_,
 * the set from the previous run. Forget must be called before a collider goes away, because pairs_
 * holds plain pointers.
 */
#include "engine/physics/TriggerOverlapPass.h"

#include <box2d/box2d.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerContactFilter.h"

namespace engine {
namespace {
Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Collects the fixtures whose fat boxes meet the query box.
class Candidates : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*> found;
};
}  // namespace

void TriggerOverlapPass::Run(b2World& world, const std::vector<Collider2D*>& colliders,
                             std::vector<ContactEvent>& out) {
    std::map<Key, Pair> current;
    std::vector<Key> discovered;
    for (Collider2D* source : colliders) {
        b2Fixture* f = source->fixture_;
        // Only triggers search, so a trigger and a solid collider meet from the trigger's side
        // alone, while two triggers find each other twice.
        if (!f || !f->IsSensor()) continue;
        b2Body* body = f->GetBody();
        // A disabled body has no broad-phase boxes, so GetAABB below would have nothing to read.
        if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
        Candidates query;
        world.QueryAABB(&query, f->GetAABB(0));
        for (b2Fixture* g : query.found) {
            Collider2D* other = ColliderOf(g);
            b2Body* otherBody = g->GetBody();
            if (!other || other == source || otherBody == body) continue;
            if (otherBody->GetType() == b2_dynamicBody) continue;  // Box2D reports these
            if (body->GetType() == b2_staticBody && otherBody->GetType() == b2_staticBody) continue;
            if (!LayerContactFilter::Collides(*source, *other)) continue;
            // The query compares only enlarged boxes; this tests the real shapes.
            if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), otherBody->GetTransform()))
                continue;
            // The lower id goes first, so a pair has one key whichever side finds it: ids 7 and 3
            // give {3, 7} both times, and emplace rejects the second.
            bool sourceFirst = source->id_ < other->id_;
            Key key = sourceFirst ? Key{source->id_, other->id_} : Key{other->id_, source->id_};
            Pair pair = sourceFirst ? Pair{source, other} : Pair{other, source};
            if (current.emplace(key, pair).second) discovered.push_back(key);
        }
    }
    // Exits first: an object moving from one trigger into the next leaves before it enters.
    for (auto& [key, pair] : pairs_) {
        if (!current.count(key)) out.push_back(ContactEvent::Between(ContactEvent::Kind::TriggerExit, *pair.a, *pair.b));
    }
    // Enters follow the order of discovery, not the map's key order.
    for (const Key& key : discovered) {
        if (pairs_.count(key)) continue;
        const Pair& pair = current.at(key);
        out.push_back(ContactEvent::Between(ContactEvent::Kind::TriggerEnter, *pair.a, *pair.b));
    }
    pairs_ = std::move(current);
}

void TriggerOverlapPass::Forget(const Collider2D& collider, std::vector<ContactEvent>& out) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == &collider || it->second.b == &collider) {
            out.push_back(ContactEvent::Between(ContactEvent::Kind::TriggerExit, *it->second.a, *it->second.b));
            // Erased along with its exit event, so the next Run does not report the same exit
            // again.
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
