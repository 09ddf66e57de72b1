#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/ContactEvent.h"

class b2World;

namespace engine {

class Collider2D;

// Box2D makes no contacts between two bodies unless one is dynamic, yet the game moves
// resting bubbles, the flying shot and map buttons by their transform (kinematic bodies
// and static colliders). This pass finds the trigger overlaps among those pairs itself,
// after every step, and reports each pair's enter and exit once. Pairs with a dynamic
// body are left to Box2D; two static colliders never touch.
class TriggerOverlapPass {
public:
    void Run(b2World& world, const std::vector<Collider2D*>& colliders, std::vector<ContactEvent>& out);
    // The collider leaves (disabled, removed, restarted): its pairs end now.
    void Forget(const Collider2D& collider, std::vector<ContactEvent>& out);
    size_t pairCount() const { return pairs_.size(); }

private:
    using Key = std::pair<uint64_t, uint64_t>;
    struct Pair {
        Collider2D* a;
        Collider2D* b;
    };
    std::map<Key, Pair> pairs_;
};

}  // namespace engine
