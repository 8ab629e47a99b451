#pragma once
// A point light on a model (the hero showcase switches the one inside the model on and off).
#include "platform/GameObject.h"

namespace vh {

class Light final : public Behaviour {
    VH_COMPONENT(Light)
public:
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
};

} // namespace vh
