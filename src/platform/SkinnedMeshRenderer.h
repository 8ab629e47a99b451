#pragma once
// Draws a mesh deformed by the model's animation.
#include "platform/Renderer.h"

namespace vh {

class SkinnedMeshRenderer final : public Renderer {
    VH_COMPONENT(SkinnedMeshRenderer)
};

} // namespace vh
