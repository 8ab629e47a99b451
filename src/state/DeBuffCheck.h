/*
 * Stateless yes-or-no queries that read a fighter's components and change nothing, so they can be
 * called in any order.
 */
#pragma once
// Queries over the debuffs and one-hit markers on a fighter.
#include "platform/GameObject.h"

#include <cstdint>
#include <string>

namespace vh {

class DeBuffCheck {
public:
    static bool stunningCheck(const Transform* transform);
    static bool poisonCheck(const Transform* transform);
    static bool reduceArmorCheck(const Transform* transform);
    static bool reduceSpeedPhyCDCheck(const Transform* transform);
    static bool reduceSpeedCheck(const Transform* transform);

    // These three match a particular source, by pool name, attacker id or magic name, not just a
    // kind of debuff.
    static bool poisonPoolCheck(const Transform* transform, const std::string& poolName);
    static bool physicalDamageCheck(int32_t fromId, const GameObject* target);
    static bool magicalDamageCheck(const std::string& magicName, const GameObject* target);
};

} // namespace vh
