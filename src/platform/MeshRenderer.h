#pragma once
// Draws a static mesh.
#include "platform/Renderer.h"

namespace vh {

class MeshRenderer final : public Renderer {
    VH_COMPONENT(MeshRenderer)
};

} // namespace vh
