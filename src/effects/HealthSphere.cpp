/*
 * Counts down between spheres and gives each its lifetime, 8 s against a period of 22 s.
 */
#include "effects/HealthSphere.h"

#include "effects/CommonParticleUtil.h"
#include "enemies/RedDragonAI.h"
#include "platform/Time.h"

namespace vh {

void HealthSphere::update() {
    if (isDragon) {
        RedDragonAI* dragon = getComponent<RedDragonAI>();
        // The timer stands still in flight, so a dragon's 22 s count only time on the ground.
        if (!dragon || dragon->flyTime > 0) return;
    }
    interval -= Time::deltaTime();
    if (interval > 0) return;
    interval = kInterval;
    CommonParticleUtil::produceHealthSphere(&transform(), kSphereTime);
}

} // namespace vh
