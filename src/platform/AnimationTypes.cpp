/*
 * Registers the animation, rendering, light and sound components with TypeRegistry, tying field
 * names to C++ members. Members not listed, such as the animator's current state, are not
 * registered as fields here.
 */
#include "platform/EngineTypes.h"

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Halo.h"
#include "platform/Light.h"
#include "platform/Look.h"
#include "platform/MeshRenderer.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/TypeRegistry.h"
#include "platform/WeaponTrail.h"

namespace vh {

// Animation and what a model shows and sounds like: renderers, lights, glow, trails, audio, the
// client's simple looks.
void registerAnimationTypes() {
    // The name "controller" stands for the path string, not for the loaded controller object.
    TypeRegistry::add<Animator>()
        .field("controller", &Animator::controllerPath)
        .field("speed", &Animator::speed);
    // Renderer is registered as a base only; both mesh renderers refer to it through
    // base<Renderer>(), so "material" is listed once.
    TypeRegistry::addBase<Renderer>().field("material", &Renderer::material);
    TypeRegistry::add<MeshRenderer>().base<Renderer>();
    TypeRegistry::add<SkinnedMeshRenderer>().base<Renderer>();
    TypeRegistry::add<Light>()
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
    TypeRegistry::add<Halo>().field("color", &Halo::color).field("size", &Halo::size);
    TypeRegistry::add<WeaponTrail>()
        .field("emit", &WeaponTrail::emit)
        .field("lifeTime", &WeaponTrail::lifeTime)
        .field("color", &WeaponTrail::color);
    TypeRegistry::add<AudioSource>()
        .field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("playOnAwake", &AudioSource::playOnAwake);
    // The table ties the name of a shape to its enumerator, so a new shape needs an entry here
    // before it can be named.
    TypeRegistry::add<Look>()
        .field("shape", &Look::shape,
               {{"box", Look::Shape::Box},
                {"sphere", Look::Shape::Sphere},
                {"capsule", Look::Shape::Capsule},
                {"quad", Look::Shape::Quad},
                {"none", Look::Shape::None}})
        .field("size", &Look::size)
        .field("color", &Look::color)
        .field("figure", &Look::figure);
}

} // namespace vh
