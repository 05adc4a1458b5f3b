#include "actors/MovingObject.h"

#include "actors/Player.h"
#include "actors/Tags.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

eng::Routine glide(MovingObject& body, eng::Vec3 end) {
    auto& physics = body.scene().system<eng::PhysicsWorld>();
    auto squaredDistance = [&] {
        eng::Vec3 p = body.transform().position();
        float dx = p.x - end.x, dy = p.y - end.y, dz = p.z - end.z;
        return dx * dx + dy * dy + dz * dz;
    };
    float r = squaredDistance();
    // r is a squared distance, so the glide ends within one unit of the goal.
    while (r > 1.0f) {
        eng::Vec2 from = body.transform().position().xy();
        eng::Vec2 towards = eng::Vec2{end.x, end.y} - from;
        float length = towards.length();
        // A step that would reach past the end lands on it, which also keeps a zero length out of
        // the division.
        eng::Vec2 next =
            length <= body.moveSpeed ? eng::Vec2{end.x, end.y} : from + towards * (body.moveSpeed / length);
        if (physics.lineCast(from, next, body.blockingLayer) || physics.lineCast(from, next, body.blockingLayer2))
            co_return;
        if (body.rb2D) body.rb2D->movePosition(next);
        co_await eng::nextFrame();
        r = squaredDistance();
    }
}

} // namespace

void MovingObject::awake() { lookUpBody(); }

// Fills only empty pointers, so it can run in awake() and again in start() without replacing
// anything.
void MovingObject::lookUpBody() {
    if (!boxCollider2D) boxCollider2D = gameObject().getComponent<eng::BoxCollider2D>();
    if (!rb2D) rb2D = gameObject().getComponent<eng::RigidBody2D>();
}

void MovingObject::start() {
    onStart();
    lookUpBody();
    if (_subscriptions.empty()) {
        _subscriptions.add<&MovingObject::gamePause>(GameEvent::GamePause, this);
        _subscriptions.add<&MovingObject::gameResume>(GameEvent::GameResume, this);
    }
}

void MovingObject::setPhysicsEnable(bool v) {
    _physicsOn = v;
    if (boxCollider2D) boxCollider2D->setEnabled(v);
    if (!v && rb2D) rb2D->setVelocity({});
}

bool MovingObject::move(float xDir, float yDir, std::optional<eng::RaycastHit2D>& hit) {
    const eng::Vec2 p = transform().position().xy();
    const eng::Vec2 requested = eng::Vec2{xDir, yDir}.normalized();
    eng::Vec2 d = requested;
    velocity = d;
    eng::Vec2 end = p + d * moveSpeed;
    // In the open no probe of this length can reach a wall: one look-up
    // instead of two casts for most of a crowd.
    const bool open = Wall::nothingWithin(p, std::fabs(moveSpeed), blockingLayer | blockingLayer2);
    // Each probe sets `hit` in place. In the open that is clearing its flag
    // alone: a whole result built aside and copied over (48 bytes, each
    // probe, each monster, each frame) was read back before its parts had
    // reached memory, and the processor waited for them.
    auto probe = [&](eng::Vec2 to, uint32_t mask) {
        if (open)
            hit.reset();
        else
            hit = Wall::lineCast(scene().system<eng::PhysicsWorld>(), p, to, mask);
    };
    probe(end, blockingLayer);

    const GameManager* gm = GameManager::instance();
    if (pause || (gm && gm->pause)) return false;

    if (hit) {
        // Slide: the vertical part alone at full speed, else the horizontal.
        d = eng::Vec2{0.0f, d.y}.normalized();
        velocity = d;
        end = p + d * moveSpeed;
        probe(end, blockingLayer);
        if (hit) {
            d = eng::Vec2{requested.x, 0.0f}.normalized();
            velocity = d;
            end = p + d * moveSpeed;
            probe(end, blockingLayer);
        }
    }
    const bool isPlayer = gameObject().compareTag(Tags::Player);
    if (!hit && !isPlayer) probe(end, blockingLayer2);
    const bool isMonster = gameObject().compareTag(Tags::Monster);

    auto step = [&] {
        if (!rb2D) return;
        const float k = speedModifier(isMonster);
        rb2D->movePosition(rb2D->position() + velocity * (_moveSpeedMu * eng::Time::fixedDeltaTime * (1.0f + k)));
    };
    if (isMonster) {
        if (repelling) return false;
        if (hit && hit->object == &gameObject()) {
            step();
            return true;
        }
    }
    if (hit) return false;
    step();
    return true;
}

float MovingObject::speedModifier(bool monster) const {
    Player* hero = Player::instance();
    if (!hero || !hero->playerInfo().isInitialised()) return 0.0f;
    const PropertyManager& stats = hero->playerInfo().propertyManager();
    return monster ? stats.doomsMoveSpeed() : stats.moveSpeedPercentIncrease();
}

// A body that can be pushed has to override this, as Monster does.
float MovingObject::repelFactor() const {
    ENG_ASSERT(false, "only monsters are knocked back");
    return 0.0f;
}

void MovingObject::setRepel(bool v, eng::Vec2 vDir) {
    repelling = v;
    if (v) {
        const float factor = repelFactor();
        if (vDir == eng::Vec2{}) {
            Player* hero = Player::instance();
            eng::Vec2 from = hero ? hero->transform().position().xy() : eng::Vec2{};
            vDir = getRepelDir(transform().position().xy(), from);
        }
        vDir *= factor;
        if (rb2D) rb2D->movePosition(rb2D->position() + vDir);
    }
    // Each call clears on its own schedule: an earlier one may end a later
    // knockback early.
    invoke("unableRepel", 0.1f, [this] { unableRepel(); });
}

eng::Vec2 MovingObject::getRepelDir(eng::Vec2 selfPos, eng::Vec2 targetPos) {
    return (selfPos - targetPos).normalized() / 6.0f;
}

void MovingObject::smoothMovement(eng::Vec3 end) { startRoutine(glide(*this, end)); }

void MovingObject::gamePause(const Payload&) {
    pause = true;
    if (boxCollider2D) boxCollider2D->setEnabled(false);
    if (rb2D) rb2D->setVelocity({});
}

void MovingObject::gameResume(const Payload&) {
    pause = false;
    // A body whose physics was switched off (a dying monster) stays off: a
    // resume must not let it touch the hero again.
    if (boxCollider2D && _physicsOn) boxCollider2D->setEnabled(true);
}

} // namespace cf
