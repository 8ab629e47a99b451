#pragma once
// One-hit marker of a named spell: while it is on a fighter, that spell does not hit it again.
#include "platform/GameObject.h"

#include <string>

namespace vh {

class AddMagicalDamage final : public Behaviour {
    VH_COMPONENT(AddMagicalDamage)
public:
    std::string magicName;
    float targetMagicAttackAnimatorTimer = 0.3f;

    void start() override;
    void update() override;
};

} // namespace vh
