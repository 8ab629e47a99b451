#include "effects/PosionPoolAfterDestory.h"

#include "effects/CommonParticleUtil.h"

namespace vh {

void PosionPoolAfterDestory::onDestroy() {
    // When the carrier goes down with its container (its area cleared, the scene left) there is no
    // ground left to poison.
    Transform* container = transform().parent();
    if (!container || container->gameObject().isDestroying()) return;
    CommonParticleUtil::producePosionPool(&transform(), posion_active_time);
}

} // namespace vh
