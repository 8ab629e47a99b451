/*
 * Registers the physics components with the type registry, pairing field names with the members
 * they stand for. The concrete colliders name Collider as their base, and the rigid body adds a
 * table of names for its constraint flags.
 */
#include "platform/EngineTypes.h"

#include "platform/BoxCollider.h"
#include "platform/MeshCollider.h"
#include "platform/ParticleSystem.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/TypeRegistry.h"

namespace vh {

void registerPhysicsTypes() {
    // isTrigger and center are listed once here rather than again for each shape.
    TypeRegistry::addBase<Collider>()
        .field("isTrigger", &Collider::isTrigger)
        .field("center", &Collider::center);
    TypeRegistry::add<BoxCollider>().base<Collider>().field("size", &BoxCollider::size);
    TypeRegistry::add<SphereCollider>().base<Collider>().field("radius", &SphereCollider::radius);
    // meshCenter is separate from the inherited center, which shifts the box further.
    TypeRegistry::add<MeshCollider>()
        .base<Collider>()
        .field("meshCenter", &MeshCollider::meshCenter)
        .field("meshSize", &MeshCollider::meshSize);

    using C = RigidbodyConstraints;
    // velocity is also running state: each physics step writes it back with gravity added and
    // frozen axes zeroed, unless the body is kinematic.
    TypeRegistry::add<Rigidbody>()
        .field("velocity", &Rigidbody::velocity)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("constraints", &Rigidbody::constraints,
               {{"None", C::None},
                {"FreezePositionX", C::FreezePositionX},
                {"FreezePositionY", C::FreezePositionY},
                {"FreezePositionZ", C::FreezePositionZ},
                {"FreezeRotationX", C::FreezeRotationX},
                {"FreezeRotationY", C::FreezeRotationY},
                {"FreezeRotationZ", C::FreezeRotationZ},
                {"FreezePosition", C::FreezePosition},
                {"FreezeRotation", C::FreezeRotation},
                {"FreezeAll", C::FreezeAll}});

    // The same six settings that the copy constructor takes over; play state and serial are left
    // out of both.
    TypeRegistry::add<ParticleSystem>()
        .field("collision", &ParticleSystem::collision)
        .field("collisionCenter", &ParticleSystem::collisionCenter)
        .field("collisionSize", &ParticleSystem::collisionSize)
        .field("collidesWithTriggers", &ParticleSystem::collidesWithTriggers)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("duration", &ParticleSystem::duration);
}

} // namespace vh
