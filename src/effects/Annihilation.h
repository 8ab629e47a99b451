#pragma once
// The wizard's bolt: flies forward from where he cast it; the first enemy it strikes takes the
// explosion and gives the hero 10 energy back. Any enemy it touches ends it.
#include "effects/CastFrameFlight.h"
#include "platform/GameObject.h"

namespace vh {

class Annihilation final : public Behaviour {
    VH_COMPONENT(Annihilation)
public:
    static constexpr int32_t kEnergyRefund = 10;

    Ref<Transform> fromTr;
    bool isFinal = false;
    bool isTouched = false;
    float speed = 15;
    CastFrameFlight fromOriginal;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onDestroy() override;
};

} // namespace vh
