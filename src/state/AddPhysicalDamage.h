#pragma once
// One-hit marker: while it is on a fighter, the same attacker's swing does not hit it again. `param`
// is the attacker id, "_" and the seconds the marker lasts.
#include "platform/GameObject.h"

#include <string>

namespace vh {

class AddPhysicalDamage final : public Behaviour {
    VH_COMPONENT(AddPhysicalDamage)
public:
    std::string param;
    int32_t fromId = 0;
    float targetPhysicAttackAnimatorTimer = 0;

    // The attacker this marker is for. A marker attached in this frame has not started yet; it still
    // answers from its `param`, so a second contact of the same swing in the same step is refused.
    int32_t markedFromId() const;

    void start() override;
    void update() override;

private:
    // Splits `param` into the attacker id and the seconds; false when it does not hold both.
    bool parse(int32_t& id, float& seconds) const;
    bool parsed_ = false;
};

} // namespace vh
