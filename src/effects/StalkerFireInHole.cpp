/*
 * Launches one charge per tick of cd and removes itself once a launch reports false; the timed
 * destroy in start caps it at 14 launches.
 */
#include "effects/StalkerFireInHole.h"

#include "effects/CommonParticleUtil.h"
#include "platform/Time.h"

namespace vh {

void StalkerFireInHole::start() {
    Object::destroy(this, activeTime);
}

void StalkerFireInHole::update() {
    if (!isNotEnd) return;
    cd -= Time::deltaTime();
    if (cd > 0) return;
    cd = kInterval;
    isNotEnd = CommonParticleUtil::produceStalkerAttackParticle(swordTransform.get(), swordActiveTime, true);
    if (!isNotEnd) Object::destroy(this);
}

} // namespace vh
