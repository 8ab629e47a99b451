#pragma once
// A small scene for physics tests: objects with a recorder that writes every contact it hears as
// "<receiver> <phase> <other>", and one fixed step per frame.
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/ParticleSystem.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vh::test {

inline std::vector<std::string>& contactLog() {
    static std::vector<std::string> log;
    return log;
}

// The collider's object name, with "#i" when the object carries several colliders.
inline std::string colliderName(const Collider& c) {
    auto all = c.gameObject().getComponents<Collider>();
    std::string name = c.gameObject().name();
    if (all.size() > 1)
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == &c) name += "#" + std::to_string(i);
    return name;
}

class Recorder : public Behaviour {
    VH_COMPONENT(Recorder)
public:
    void onTriggerEnter(Collider& c) override { write("enter", colliderName(c)); }
    void onTriggerStay(Collider& c) override { write("stay", colliderName(c)); }
    void onTriggerExit(Collider& c) override { write("exit", colliderName(c)); }
    void onParticleCollision(GameObject& other) override { write("particle", other.name()); }

private:
    void write(const char* phase, const std::string& other) {
        contactLog().push_back(gameObject().name() + " " + phase + " " + other);
    }
};

using Heard = std::vector<std::string>;

class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override { contactLog().clear(); }

    GameObject* object(const std::string& name, Vector3 position = {0, 0, 0}, GameObject* parent = nullptr) {
        GameObject* go = GameObject::create(name);
        if (parent) go->transform().setParent(&parent->transform(), false);
        go->transform().setLocalPosition(position);
        go->addComponent<Recorder>();
        return go;
    }
    BoxCollider* box(GameObject* go, bool trigger = false, Vector3 size = {1, 1, 1}) {
        auto* c = go->addComponent<BoxCollider>();
        c->isTrigger = trigger;
        c->size = size;
        return c;
    }
    Rigidbody* body(GameObject* go) {
        auto* rb = go->addComponent<Rigidbody>();
        rb->useGravity = false;
        return rb;
    }
    // One frame of exactly one fixed step; returns what was heard during it.
    Heard step() {
        contactLog().clear();
        engine.tick(Time::kFixedDeltaTime);
        return contactLog();
    }

    Engine engine;
};

} // namespace vh::test
