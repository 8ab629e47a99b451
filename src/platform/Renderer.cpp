/*
 * Copies a shared material by value, or a default one for null.
 */
#include "platform/Renderer.h"

namespace vh {

void Renderer::setMaterial(const Material* shared) {
    material = shared ? *shared : Material{};
}

} // namespace vh
