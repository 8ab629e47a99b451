/*
 * Restarts a countdown when the component starts, burns it down by frame time and removes the
 * component once it runs out.
 */
#include "state/BloodSword.h"

#include "effects/CommonParticleUtil.h"
#include "platform/Time.h"

namespace vh {

void BloodSword::start() {
    expiredTime = kDuration;
    if (swordTransform) CommonParticleUtil::produceBloodSwordParticle(swordTransform.get(), 1, kDuration);
}

void BloodSword::update() {
    expiredTime -= Time::deltaTime();
    if (expiredTime <= 0) Object::destroy(this);
}

} // namespace vh
