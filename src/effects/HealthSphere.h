#pragma once
// Carried by a dragon boss and elites: every 22 s it raises a healing sphere around the carrier for
// 8 s. A dragon raises spheres only once it has landed.
#include "platform/GameObject.h"

namespace vh {

class HealthSphere final : public Behaviour {
    VH_COMPONENT(HealthSphere)
public:
    static constexpr float kInterval = 22;
    static constexpr float kSphereTime = 8;

    float interval = kInterval;
    bool isDragon = true;

    void update() override;
};

} // namespace vh
