#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// World settings and queries. Every query first brings bodies moved by their transform
// up to date, so it sees objects where they are now, not where the last step left them.
// Queries hit triggers too; a ray that starts inside a collider hits it at distance 0.
class Physics2D {
public:
    static constexpr uint32_t kAllLayers = LayerMask::kEverything;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // The layer collision matrix (symmetric; every pair collides at first). It filters
    // contacts only; queries use their own layer mask.
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static uint32_t GetLayerCollisionMask(int layer);
    static void ResetLayerCollisions();
    // Changes with every matrix edit; the world refilters its fixtures when it moves.
    static uint64_t layerCollisionRevision();

    // Nearest hit along the ray within `distance`. A zero direction or distance tests the origin only.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                uint32_t layerMask = kAllLayers);
    // Every hit along the ray, nearest first, one per collider.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = kAllLayers);

    // Pushes transforms into the physics world now (queries and steps do it themselves).
    static void SyncTransforms();
};

}  // namespace engine
