/*
 * Keeps an effect's play state and, while it is enabled, enrols it in the physics world, whose
 * step advances its clock.
 */
#include "platform/ParticleSystem.h"

#include "platform/Engine.h"
#include "platform/PhysicsWorld.h"
#include "platform/internal/PhysicsOrder.h"

namespace vh {

ParticleSystem::ParticleSystem() : serial_(physics::nextSerial()) {}

// The copy takes the settings but its own serial, and starts stopped and unregistered.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), collision(other.collision), collisionCenter(other.collisionCenter),
      collisionSize(other.collisionSize), collidesWithTriggers(other.collidesWithTriggers),
      playOnAwake(other.playOnAwake), duration(other.duration),
      collidesWithLayers(other.collidesWithLayers), serial_(physics::nextSerial()) {}

ParticleSystem::~ParticleSystem() {
    // world_ is null if onDisable or the world's destructor already ended the registration.
    if (world_) world_->remove(*this);
}

void ParticleSystem::play() {
    playing_ = true;
    elapsed_ = 0;
}

void ParticleSystem::stop() {
    playing_ = false;
}

void ParticleSystem::onEnable() {
    gameObject().engine().physics().add(*this);
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    if (world_) world_->remove(*this);
}

} // namespace vh
