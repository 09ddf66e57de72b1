/*
 * Answers spatial queries and holds the layer collision matrix. Overlap queries sync transforms,
 * let Box2D collect candidates by bounding box, then narrow them by layer mask and an exact shape
 * test. Ray casts start with a point query at the origin, which also does the sync, and merge
 * Box2D's hits into one per collider. Matrix edits raise a revision number, so a change can be
 * noticed without comparing rows.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerContactFilter.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// An endless ray is cast this far: well beyond any board or map.
constexpr float kLongestRay = 100000.0f;
// Half the side of the search box around a point. It only gathers candidates; TestPoint decides.
constexpr float kPointBox = 0.001f;

// Bit j of row i says whether layers i and j may touch.
std::array<uint32_t, LayerMask::kMaxLayers>& Matrix() {
    static std::array<uint32_t, LayerMask::kMaxLayers> matrix = [] {
        std::array<uint32_t, LayerMask::kMaxLayers> m;
        m.fill(LayerMask::kEverything);
        return m;
    }();
    return matrix;
}
uint64_t g_matrixRevision = 1;

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kMaxLayers; }

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

Collider2D* InMask(b2Fixture* fixture, uint32_t mask) {
    Collider2D* c = ColliderOf(fixture);
    if (!c || !(LayerMask::Bit(LayerContactFilter::LayerOf(*c)) & mask)) return nullptr;
    return c;
}

// Every collider in the box that passes `accept`, in the order Box2D finds them.
template <class Accept>
class BoxQuery : public b2QueryCallback {
public:
    BoxQuery(uint32_t mask, Accept accept) : mask_(mask), accept_(accept) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = InMask(fixture, mask_);
        // The search through `found` keeps a collider from being listed twice if it is reported
        // again.
        if (c && accept_(fixture) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        // Returning false would end the query at this fixture.
        return true;
    }
    std::vector<Collider2D*> found;

private:
    uint32_t mask_;
    Accept accept_;
};

template <class Accept>
std::vector<Collider2D*> Query(b2AABB box, uint32_t mask, Accept accept) {
    Physics2D::SyncTransforms();
    BoxQuery<Accept> query(mask, accept);
    PhysicsWorld::Get().world().QueryAABB(&query, box);
    // A member is not moved implicitly on return, so without std::move the vector would be copied.
    return std::move(query.found);
}

std::vector<Collider2D*> PointQuery(Vector2 point, uint32_t mask) {
    b2Vec2 p{point.x, point.y};
    b2AABB box;
    box.lowerBound = p - b2Vec2(kPointBox, kPointBox);
    box.upperBound = p + b2Vec2(kPointBox, kPointBox);
    return Query(box, mask, [p](b2Fixture* f) { return f->TestPoint(p); });
}

std::vector<Collider2D*> CircleQuery(Vector2 center, float radius, uint32_t mask) {
    b2CircleShape circle;
    circle.m_p = {center.x, center.y};
    // A negative radius counts as 0, which also keeps the box's lower bound from passing its upper
    // one.
    circle.m_radius = std::max(radius, 0.0f);
    b2AABB box;
    box.lowerBound = circle.m_p - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = circle.m_p + b2Vec2(circle.m_radius, circle.m_radius);
    b2Transform identity;
    identity.SetIdentity();
    return Query(box, mask, [&](b2Fixture* f) {
        // The circle is already in world coordinates, hence the identity transform. The zeros are
        // child indices; circles and polygons have a single child.
        return b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform());
    });
}

class RayQuery : public b2RayCastCallback {
public:
    RayQuery(uint32_t mask, float length, bool nearestOnly) : mask_(mask), length_(length), nearestOnly_(nearestOnly) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = InMask(fixture, mask_);
        if (!c) return -1.0f;  // not there: carry on as if absent
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = {point.x, point.y};
        hit.normal = {normal.x, normal.y};
        hit.fraction = fraction;
        // The fraction is relative to the cast length: 0.25 of a ray of length 8 is distance 2.
        hit.distance = fraction * length_;
        hits.push_back(hit);
        // Returning the fraction clips the ray, so farther fixtures are dropped from then on,
        // while 1 keeps its full length. Fixtures arrive in no set order, so even a nearest-only
        // cast can collect several hits, which CastRay sorts.
        return nearestOnly_ ? fraction : 1.0f;
    }
    std::vector<RaycastHit2D> hits;

private:
    uint32_t mask_;
    float length_;
    bool nearestOnly_;
};

std::vector<RaycastHit2D> CastRay(Vector2 origin, Vector2 direction, float distance, uint32_t mask, bool nearestOnly) {
    // Normalising makes `distance` a world length: direction (3, 4) with distance 10 ends at the
    // origin plus (6, 8).
    Vector2 d = direction.Normalized();
    std::vector<RaycastHit2D> hits;
    // A ray that starts inside a collider hits it where it starts.
    for (Collider2D* c : PointQuery(origin, mask)) {
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = origin;
        hit.normal = -d;
        hits.push_back(hit);
    }
    // The negated comparison rejects NaN as well as zero and negative distances. A nearest-only
    // cast can stop at an origin hit, since nothing is nearer.
    if (d.SqrLength() == 0 || !(distance > 0) || (nearestOnly && !hits.empty())) return hits;
    // An infinite length would make the end point infinite, or NaN along an axis where d is 0.
    float length = std::isfinite(distance) ? distance : kLongestRay;
    RayQuery query(mask, length, nearestOnly);
    b2Vec2 p1{origin.x, origin.y};
    b2Vec2 p2 = p1 + length * b2Vec2(d.x, d.y);
    PhysicsWorld::Get().world().RayCast(&query, p1, p2);
    for (const RaycastHit2D& hit : query.hits) {
        // Keeps the nearest hit for each collider. An origin hit is already at distance 0, so it
        // stays.
        auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == hit.collider; });
        if (same == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < same->distance) {
            *same = hit;
        }
    }
    // Stable, so hits at equal distance keep the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}
}  // namespace

Vector2 Physics2D::gravity() {
    b2Vec2 g = PhysicsWorld::Get().world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld::Get().world().SetGravity({gravity.x, gravity.y}); }

// Both rows change together to stay symmetric: ignoring 2 and 5 clears bit 5 of row 2 and bit 2 of
// row 5.
void Physics2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
    auto& m = Matrix();
    auto a = static_cast<size_t>(layerA), b = static_cast<size_t>(layerB);
    if (collide) {
        m[a] |= LayerMask::Bit(layerB);
        m[b] |= LayerMask::Bit(layerA);
    } else {
        m[a] &= ~LayerMask::Bit(layerB);
        m[b] &= ~LayerMask::Bit(layerA);
    }
    // Raised even when the bits were already as asked; an invalid layer has returned before this.
    ++g_matrixRevision;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) { SetLayerCollision(layerA, layerB, !ignore); }

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    // An invalid layer counts as not ignored, in line with the full mask from
    // GetLayerCollisionMask.
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return !(Matrix()[static_cast<size_t>(layerA)] & LayerMask::Bit(layerB));
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    return ValidLayer(layer) ? Matrix()[static_cast<size_t>(layer)] : LayerMask::kEverything;
}

void Physics2D::ResetLayerCollisions() {
    Matrix().fill(LayerMask::kEverything);
    ++g_matrixRevision;
}

uint64_t Physics2D::layerCollisionRevision() { return g_matrixRevision; }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    auto hits = CastRay(origin, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                uint32_t layerMask) {
    return CastRay(origin, direction, distance, layerMask, false);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    auto found = PointQuery(point, layerMask);
    // The first collider Box2D happened to report, which need not be the topmost or nearest.
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    return PointQuery(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    auto found = CircleQuery(center, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    return CircleQuery(center, radius, layerMask);
}

void Physics2D::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

}  // namespace engine
