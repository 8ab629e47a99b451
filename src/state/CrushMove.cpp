/*
 * Starts the crush particle together with a countdown of the same length, then removes the
 * component when time runs out.
 */
#include "state/CrushMove.h"

#include "effects/CommonParticleUtil.h"
#include "platform/Time.h"

namespace vh {

void CrushMove::start() {
    expiredTime = kDuration;
    CommonParticleUtil::produceCrushParticle(&transform(), 1, kDuration);
}

void CrushMove::update() {
    expiredTime -= Time::deltaTime();
    if (expiredTime <= 0) Object::destroy(this);
}

} // namespace vh
