/*
 * Answers yes-or-no questions from the components found on a fighter. The state queries go through
 * BuffCheck::firstRunning, so only the first component of a kind counts and it must be active. The
 * poison pool and damage marker queries search all attached components, running or not. A null
 * fighter gives false.
 */
#include "state/DeBuffCheck.h"

#include "state/AddMagicalDamage.h"
#include "state/AddPhysicalDamage.h"
#include "state/BuffCheck.h"
#include "state/Poison.h"
#include "state/ReduceArmor.h"
#include "state/ReducePhyColddown.h"
#include "state/ReduceSpeed.h"
#include "state/Stuning.h"

namespace vh {

bool DeBuffCheck::stunningCheck(const Transform* t) {
    return BuffCheck::firstRunning<Stuning>(t);
}
bool DeBuffCheck::poisonCheck(const Transform* t) {
    return BuffCheck::firstRunning<Poison>(t);
}
bool DeBuffCheck::reduceArmorCheck(const Transform* t) {
    return BuffCheck::firstRunning<ReduceArmor>(t);
}
bool DeBuffCheck::reduceSpeedPhyCDCheck(const Transform* t) {
    return BuffCheck::firstRunning<ReducePhyColddown>(t);
}
bool DeBuffCheck::reduceSpeedCheck(const Transform* t) {
    return BuffCheck::firstRunning<ReduceSpeed>(t);
}

// Lets a caller tell whether this very pool has already poisoned the fighter; poison from another
// source does not match.
bool DeBuffCheck::poisonPoolCheck(const Transform* transform, const std::string& poolName) {
    if (!transform) return false;
    for (Poison* p : transform->gameObject().getComponents<Poison>())
        if (p->fromPosionPool == poolName) return true;
    return false;
}

// Markers are told apart by attacker id, so one attacker's marker does not hide another's.
bool DeBuffCheck::physicalDamageCheck(int32_t fromId, const GameObject* target) {
    if (!target) return false;
    for (AddPhysicalDamage* m : target->getComponents<AddPhysicalDamage>())
        if (m->markedFromId() == fromId) return true;
    return false;
}

bool DeBuffCheck::magicalDamageCheck(const std::string& magicName, const GameObject* target) {
    if (!target) return false;
    for (AddMagicalDamage* m : target->getComponents<AddMagicalDamage>())
        if (m->magicName == magicName) return true;
    return false;
}

} // namespace vh
