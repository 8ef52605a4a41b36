/*
 * Gives physics tests an engine with its world, short builders for common objects, and a log of
 * the messages an object receives. GoogleTest constructs a new fixture for each test, so engine
 * state doesn't carry over between tests. A test builds objects, calls Step to run fixed-length
 * frames, then reads what arrived through the log's Take.
 */
#pragma once
// A world to drop colliders into, and a component that writes down the physics messages
// its object hears.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"

namespace platform::physics::testing {

class MessageLog : public Component {
public:
    std::vector<std::string> Lines;
    std::vector<Collision> Collisions;
    // Joins the lines in order of arrival and clears them, so an empty result means nothing came
    // since the last call. Collisions is left alone and keeps growing.
    std::string Take() {
        std::string out;
        for (const auto& l : Lines) out += (out.empty() ? "" : " ") + l;
        Lines.clear();
        return out;
    }

protected:
    void OnTriggerEnter(Collider& other) override { Lines.push_back("enter:" + other.GetGameObject().Name()); }
    void OnTriggerStay(Collider& other) override { Lines.push_back("stay:" + other.GetGameObject().Name()); }
    void OnTriggerExit(Collider& other) override { Lines.push_back("exit:" + other.GetGameObject().Name()); }
    void OnCollisionEnter(const Collision& c) override {
        Lines.push_back("hit:" + c.GameObject->Name());
        // Stored by value so that contacts and velocities can be read after the step. Ongoing
        // contact has no handler here, so a resting body logs a single hit.
        Collisions.push_back(c);
    }
    void OnCollisionExit(const Collision& c) override { Lines.push_back("unhit:" + c.GameObject->Name()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;  // one fixed step per frame

    PhysicsWorld& World() { return PhysicsWorld::Of(engine); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kStep);
    }
    GameObject& Make(const std::string& name, glm::vec3 position) {
        GameObject& go = engine.CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        return go;
    }
    // A sphere trigger on a kinematic body, as a squad pencil carries.
    GameObject& Mover(const std::string& name, glm::vec3 position, float radius = 0.5f) {
        GameObject& go = Make(name, position);
        go.AddComponent<Rigidbody>(RigidbodyDesc{.IsKinematic = true});
        auto& s = go.AddComponent<SphereCollider>();
        s.Radius = radius;
        s.IsTrigger = true;
        return go;
    }
    GameObject& StaticBox(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f), bool trigger = false) {
        // No Rigidbody is added, which is what makes the collider static until it or a parent gets
        // one.
        GameObject& go = Make(name, position);
        auto& b = go.AddComponent<BoxCollider>();
        b.Size = size;
        b.IsTrigger = trigger;
        return go;
    }

    Engine engine;
};

}  // namespace platform::physics::testing
