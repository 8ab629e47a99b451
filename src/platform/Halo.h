#pragma once
// A glow around a model; it shines while the component is enabled.
#include "platform/GameObject.h"

namespace vh {

class Halo final : public Behaviour {
    VH_COMPONENT(Halo)
public:
    Color color = Color::white();
    float size = 1;
};

} // namespace vh
