#include "effects/HealthSpereRecovery.h"

#include "content/StringUtil.h"
#include "platform/Collider.h"
#include "platform/Time.h"
#include "state/BattleCache.h"

namespace vh {

void HealthSpereRecovery::update() {
    recoveryInterval -= Time::deltaTime();
    if (recoveryInterval <= 0) recoveryInterval = kPeriod;
}

void HealthSpereRecovery::onTriggerStay(Collider& other) {
    // Heals only in the physics steps between a reset of the period and the next frame.
    if (recoveryInterval != kPeriod) return;
    GameObject& touched = other.gameObject();
    if (!touched.name().starts_with("Enemy_")) return;
    std::vector<std::string_view> fields = StringUtil::split(touched.name(), '_');
    if (fields.size() < 3) return;
    std::optional<int32_t> id = StringUtil::parseInt(fields.back());
    if (!id) return;
    const HeroBaseVO* enemy = BattleCache::enemiesDic.find(*id);
    if (!enemy || enemy->valueHP <= 0) return;
    BattleCache::healthRecovery(&touched, *id,
                                static_cast<int32_t>(kShare * static_cast<float>(enemy->limitHP)));
}

} // namespace vh
