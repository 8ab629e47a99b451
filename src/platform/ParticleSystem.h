#pragma once
// A particle effect, as far as game logic sees it: while it plays with collision on, its particles
// fill a local box, and every physics step it reports one particle contact per collider that box
// overlaps (see PhysicsWorld.h).
#include "platform/Component.h"

namespace vh {

class PhysicsWorld;

class ParticleSystem final : public Component {
    VH_COMPONENT(ParticleSystem)
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    bool collision = true;
    // The box the particles fill, in local units before the transform's scale.
    Vector3 collisionCenter{0, 0, 0};
    Vector3 collisionSize{1, 1, 1};
    bool collidesWithTriggers = false;
    // Starts playing whenever the object becomes active.
    bool playOnAwake = true;
    // Seconds of physics time it plays before stopping by itself; 0 or less plays until stopped.
    float duration = 0;
    // Collision layers whose colliders it meets: bit L for layer L (all of them unless told
    // otherwise). Set by code, like a collider's layer, so it is not part of the object's data; a
    // collider whose layer lies outside the range meets every system.
    uint32_t collidesWithLayers = ~0u;

    bool isPlaying() const { return playing_; }
    // Starts (or restarts) from the beginning.
    void play();
    void stop();
    // Seconds played since the last play().
    float time() const { return elapsed_; }

    void onEnable() override;
    void onDisable() override;

    uint64_t serial() const { return serial_; }

private:
    friend class PhysicsWorld;
    uint64_t serial_;
    bool playing_ = false;
    float elapsed_ = 0;
    PhysicsWorld* world_ = nullptr;
    void* entry_ = nullptr;
};

} // namespace vh
