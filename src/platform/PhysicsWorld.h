#pragma once
// Contact detection for colliders and particle systems (Bullet collision world). Used by the engine's
// fixed step; game code talks to Collider, Rigidbody and ParticleSystem instead.
#include <memory>

namespace vh {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    // One fixed step: integrate rigid bodies, detect contacts, then deliver enter/stay/exit and particle
    // contacts in a stable order.
    void step(float dt);

private:
    Engine& engine_;
};

} // namespace vh
