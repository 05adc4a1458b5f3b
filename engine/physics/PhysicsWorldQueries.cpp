#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldDetail.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {
using namespace physics_detail;
namespace {

// Smallest half extent of a query box, for the same reason as colliders'.
constexpr float kMinQueryHalfExtent = 0.005f;

// A line cast's answer: the segment from `from` along `segment` enters the
// fixture at `fraction` through a side facing `normal`.
RaycastHit2D hitOf(b2Fixture* fixture, Vec2 from, Vec2 segment, float fraction, Vec2 normal) {
    Collider2D* collider = colliderOf(fixture);
    return RaycastHit2D{collider, &collider->gameObject(),    from + segment * fraction, normal,
                        fraction, fraction * segment.length()};
}

// Nearest fixture on the segment, on the given layers. It walks the broad
// phase itself so that colliders on other layers are skipped before their
// shapes are tested (a probe line starting in a crowd of monsters passes
// through dozens of their boxes).
class NearestHit {
public:
    NearestHit(const b2BroadPhase& broadPhase, uint32_t mask) : _broadPhase(broadPhase), _mask(mask) {}
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        auto* proxy = static_cast<b2FixtureProxy*>(_broadPhase.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        b2RayCastOutput output;
        if (!LayerMask::contains(_mask, colliderOf(fixture)->layer()) ||
            !fixture->RayCast(&output, input, proxy->childIndex))
            return input.maxFraction; // not a hit: keep the segment as it is
        fixture_ = fixture;
        fraction_ = output.fraction;
        normal_ = output.normal;
        return output.fraction; // only nearer hits from now on
    }
    b2Fixture* fixture_ = nullptr;
    float fraction_ = 1.0f;
    b2Vec2 normal_;

private:
    const b2BroadPhase& _broadPhase;
    uint32_t _mask;
};

// First fixture on the given layers that contains a point.
class PointProbe : public b2QueryCallback {
public:
    PointProbe(b2Vec2 point, uint32_t mask) : _point(point), _mask(mask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        if (!LayerMask::contains(_mask, colliderOf(fixture)->layer()) || !fixture->TestPoint(_point)) return true;
        found = fixture;
        return false; // stop
    }
    b2Fixture* found = nullptr;

private:
    b2Vec2 _point;
    uint32_t _mask;
};

// Every fixture on the given layers that overlaps a query shape.
class OverlapCollector : public b2QueryCallback {
public:
    OverlapCollector(const b2Shape& shape, const b2Transform& placement, uint32_t mask, std::vector<Collider2D*>& out)
        : _shape(shape), _placement(placement), _mask(mask), _out(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = colliderOf(fixture);
        if (LayerMask::contains(_mask, collider->layer()) &&
            b2TestOverlap(&_shape, 0, fixture->GetShape(), 0, _placement, fixture->GetBody()->GetTransform()))
            _out.push_back(collider);
        return true;
    }

private:
    const b2Shape& _shape;
    const b2Transform& _placement;
    uint32_t _mask;
    std::vector<Collider2D*>& _out;
};

size_t overlapShape(const b2World& world, const b2Shape& shape, const b2Transform& placement, uint32_t mask,
                    std::vector<Collider2D*>& out) {
    out.clear();
    b2AABB box;
    shape.ComputeAABB(&box, placement, 0);
    OverlapCollector collector(shape, placement, mask, out);
    world.QueryAABB(&collector, box);
    return out.size();
}

} // namespace

// ---- queries --------------------------------------------------------------

std::optional<RaycastHit2D> PhysicsWorld::lineCast(Vec2 from, Vec2 to, uint32_t mask) const {
    Vec2 segment = to - from;
    if (_queriesStartInColliders) {
        PointProbe probe(toB2(from), mask);
        b2AABB around;
        around.lowerBound = toB2(from - Vec2{kMinQueryHalfExtent, kMinQueryHalfExtent});
        around.upperBound = toB2(from + Vec2{kMinQueryHalfExtent, kMinQueryHalfExtent});
        _world->QueryAABB(&probe, around);
        if (probe.found) return hitOf(probe.found, from, segment, 0.0f, -segment.normalized());
    }
    if (segment.sqrLength() <= 0.0f) return std::nullopt; // Box2D cannot cast a point
    const b2BroadPhase& broadPhase = _world->GetContactManager().m_broadPhase;
    NearestHit nearest(broadPhase, mask);
    b2RayCastInput input;
    input.p1 = toB2(from);
    input.p2 = toB2(to);
    input.maxFraction = 1.0f;
    broadPhase.RayCast(&nearest, input);
    if (!nearest.fixture_) return std::nullopt;
    return hitOf(nearest.fixture_, from, segment, nearest.fraction_, fromB2(nearest.normal_));
}

std::optional<RaycastHit2D> PhysicsWorld::lineCast(const Collider2D& collider, Vec2 from, Vec2 to,
                                                   uint32_t mask) const {
    if (collider.colliderId().world != this || !LayerMask::contains(mask, collider.layer())) return std::nullopt;
    b2Fixture* fixture = record(collider.colliderId()).fixture;
    if (!fixture || !fixture->GetBody()->IsEnabled()) return std::nullopt;
    Vec2 segment = to - from;
    if (_queriesStartInColliders && fixture->TestPoint(toB2(from)))
        return hitOf(fixture, from, segment, 0.0f, -segment.normalized());
    if (segment.sqrLength() <= 0.0f) return std::nullopt;
    b2RayCastInput input;
    input.p1 = toB2(from);
    input.p2 = toB2(to);
    input.maxFraction = 1.0f;
    b2RayCastOutput output, nearest; // nearest is read only after a hit
    nearest.normal.SetZero();
    nearest.fraction = 0.0f;
    bool hit = false;
    for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        if (!fixture->RayCast(&output, input, child)) continue;
        nearest = output;
        input.maxFraction = output.fraction; // only nearer children from now on
        hit = true;
    }
    if (!hit) return std::nullopt;
    return hitOf(fixture, from, segment, nearest.fraction, fromB2(nearest.normal));
}

size_t PhysicsWorld::overlapCircle(Vec2 center, float radius, uint32_t mask, std::vector<Collider2D*>& out) const {
    b2CircleShape circle;
    circle.m_p = toB2(center);
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform placement;
    placement.SetIdentity();
    return overlapShape(*_world, circle, placement, mask, out);
}

size_t PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angleDegrees, uint32_t mask,
                                std::vector<Collider2D*>& out) const {
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, kMinQueryHalfExtent),
                 std::max(std::fabs(size.y) * 0.5f, kMinQueryHalfExtent));
    b2Transform placement(toB2(center), b2Rot(angleDegrees * kDegreesToRadians));
    return overlapShape(*_world, box, placement, mask, out);
}

size_t PhysicsWorld::touchingCount() const {
    size_t count = 0;
    for (const b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching()) ++count;
    return count;
}

} // namespace eng
