#pragma once
// Small scenes for the physics tests: bodies and walls that write every
// trigger notice they get into one shared journal, and frame helpers.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <string>
#include <vector>

namespace physics_test {

constexpr float kFrame = 1.0f / 60.0f;

// Writes "<label>+<other object>" on enter and "<label>-<other object>" on exit.
class ContactLog : public eng::Component {
public:
    ContactLog(std::vector<std::string>& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
    void onTriggerEnter(eng::Collider2D& other) override {
        _journal.push_back(_label + "+" + other.gameObject().name());
    }
    void onTriggerExit(eng::Collider2D& other) override {
        _journal.push_back(_label + "-" + other.gameObject().name());
    }

private:
    std::vector<std::string>& _journal;
    std::string _label;
};

struct PhysicsScene {
    std::vector<std::string> journal; // outlives the scene: teardown must not write to it
    eng::Scene scene;

    eng::PhysicsWorld& physics() { return scene.system<eng::PhysicsWorld>(); }

    // A kinematic body with a box trigger.
    eng::GameObject* body(const std::string& name, eng::Vec2 at, eng::Vec2 size = {1, 1}, int layer = 0,
                          eng::Transform* parent = nullptr) {
        eng::GameObject* object = scene.createObject(name, parent);
        object->setLayer(layer);
        object->transform().setPosition(at);
        object->addComponent<eng::RigidBody2D>();
        object->addComponent<eng::BoxCollider2D>()->setSize(size);
        object->addComponent<ContactLog>(journal, name);
        return object;
    }
    // A static box trigger (no body), like a wall.
    eng::GameObject* wall(const std::string& name, eng::Vec2 at, eng::Vec2 size = {1, 1}, int layer = 0) {
        eng::GameObject* object = scene.createObject(name);
        object->setLayer(layer);
        object->transform().setPosition(at);
        object->addComponent<eng::BoxCollider2D>()->setSize(size);
        object->addComponent<ContactLog>(journal, name);
        return object;
    }

    void frame() { scene.tick(kFrame); }
    // Whether the next 1/60 s frame runs a fixed step (the scene's rule).
    bool nextFrameSteps() const { return scene.fixedAccumulator() + kFrame >= eng::Time::fixedDeltaTime - 1e-6f; }
    // Ticks frames up to and including the next one that runs a fixed step.
    void step() {
        for (;;) {
            bool steps = nextFrameSteps();
            frame();
            if (steps) return;
        }
    }
    // Ticks frames until the next frame would run no fixed step, so that
    // what the test does next waits a whole frame for the physics.
    void alignToFrameWithoutStep() {
        while (nextFrameSteps()) frame();
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) step();
    }
    // The journal so far, cleared; sorted, because the two sides of one
    // contact are told in Box2D's fixture order.
    std::vector<std::string> takeSorted() {
        std::vector<std::string> out;
        out.swap(journal);
        std::sort(out.begin(), out.end());
        return out;
    }
};

inline eng::RigidBody2D& rb(eng::GameObject* object) { return *object->getComponent<eng::RigidBody2D>(); }
inline eng::BoxCollider2D& box(eng::GameObject* object) { return *object->getComponent<eng::BoxCollider2D>(); }
inline eng::Vec2 where(eng::GameObject* object) { return object->transform().position().xy(); }

using Journal = std::vector<std::string>;

} // namespace physics_test
