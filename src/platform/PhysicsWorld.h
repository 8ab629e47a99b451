#pragma once
// Contact detection for colliders and particle systems: a broadphase of its own (a grid split by
// layer, internal/ContactGrid.h), exact touch tests, and Bullet's contact algorithms only for what
// pushes a body out of scenery; no dynamics. Used by the engine's fixed step; game code talks to
// Collider, Rigidbody and ParticleSystem instead.
//
// One step:
//   1. Non-kinematic rigid bodies integrate velocity (and gravity) into their transforms.
//   2. Colliders and particle boxes whose transform, shape or flags changed are brought up to date.
//   3. Detection finds the pairs that touch or overlap: the grid finds every pair whose boxes
//      (a little larger than the shapes) overlap, the exact tests decide.
//   4. Trigger pairs are compared with the previous step to give enter, stay and exit. A pair
//      reports only when at least one side is a trigger and at least one side belongs to a rigid
//      body (on its object or an ancestor); two colliders of the same body never report. Each
//      report goes to the collider's object and, when that is a different object, to its rigid
//      body's object; the other side hears the mirror report. A collider that is destroyed,
//      disabled or deactivated drops its pairs without an exit; a pair that stops qualifying while
//      the shapes still overlap (trigger flag cleared, body removed) exits.
//      Colliders carry a layer; a pair whose layers the matrix below ignores is never a candidate,
//      and a reporting pair whose layers become ignored (either collider moved to another layer, or
//      the matrix changed) exits like any pair that stops qualifying.
//   5. Each playing particle system with collision on reports one contact per overlapping collider
//      (triggers only when it collides with triggers), except colliders of its own object and its
//      descendants and colliders on layers outside the system's layer mask (those are never
//      candidates): to the system's object, to the collider's object and to the collider's body's
//      object.
// Reports are ordered by the two sides' creation numbers, never by addresses, and are collected
// before any is delivered; callbacks may create and destroy anything.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vh {

class Engine;
class Collider;
class Rigidbody;
class ParticleSystem;

class PhysicsWorld {
public:
    static constexpr float kGravity = -9.81f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void step(float dt);

    // The layer matrix: every pair of layers meets until told otherwise. Takes effect at the next
    // step. Layers outside 0..kLayerCount-1 are refused with a warning.
    static constexpr int32_t kLayerCount = 32;
    void ignoreLayerCollision(int32_t a, int32_t b, bool ignore = true);
    bool getIgnoreLayerCollision(int32_t a, int32_t b) const;

    // Colliders and particle systems in the world, rigid bodies moved by it.
    size_t colliderCount() const;
    size_t particleSystemCount() const;
    size_t bodyCount() const;
    // Trigger pairs touching and particle contacts found by the last step.
    size_t triggerPairCount() const;
    size_t particleContactCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class ParticleSystem;
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);

    struct Impl;
    Engine& engine_;
    std::unique_ptr<Impl> impl_;
};

} // namespace vh
