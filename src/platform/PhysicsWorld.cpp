#include "platform/PhysicsWorld.h"

namespace vh {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::step(float) {}

} // namespace vh
