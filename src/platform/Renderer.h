#pragma once
// What draws a model: shown while enabled, with a private copy of its material, so that changing one
// instance's material (clearing its "_MainTex", say) leaves the named material and every other
// instance alone. Instantiate copies the material with the renderer.
#include "platform/GameObject.h"
#include "platform/Resources.h"

namespace vh {

class Renderer : public Behaviour {
    VH_ABSTRACT_COMPONENT(Renderer)
public:
    Material material;

    // Replaces the private copy with a fresh copy of `shared` (none: a plain white material).
    void setMaterial(const Material* shared);
};

} // namespace vh
