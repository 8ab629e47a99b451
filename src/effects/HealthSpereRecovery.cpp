#include "effects/HealthSpereRecovery.h"

#include "platform/Collider.h"
#include "platform/StringUtil.h"
#include "platform/Time.h"
#include "state/BattleCache.h"

namespace vh {

void HealthSpereRecovery::fixedUpdate() {
    // Runs before the step's contacts: the round's own step passes, the next one closes it.
    if (roundOpen_ && ++stepsInRound_ > 1) {
        roundOpen_ = false;
        healed_.clear();
    }
}

void HealthSpereRecovery::update() {
    recoveryInterval -= Time::deltaTime();
    if (recoveryInterval > 0) return;
    // The overshoot is kept, so the periods do not drift with the frame rate.
    recoveryInterval += kPeriod;
    if (recoveryInterval <= 0) recoveryInterval = kPeriod;
    roundOpen_ = true;
    stepsInRound_ = 0;
    healed_.clear();
}

// Enemies already inside when the sphere comes up report an enter, not a stay.
void HealthSpereRecovery::onTriggerEnter(Collider& other) {
    heal(other);
}

void HealthSpereRecovery::onTriggerStay(Collider& other) {
    heal(other);
}

void HealthSpereRecovery::heal(Collider& other) {
    if (!roundOpen_) return;
    GameObject& touched = other.gameObject();
    if (!touched.name().starts_with("Enemy_")) return;
    std::vector<std::string_view> fields = StringUtil::split(touched.name(), '_');
    if (fields.size() < 3) return;
    std::optional<int32_t> id = StringUtil::parseInt(fields.back());
    if (!id) return;
    const HeroBaseVO* enemy = BattleCache::enemiesDic.find(*id);
    if (!enemy || enemy->valueHP <= 0) return;
    if (!healed_.insert(*id).second) return;
    BattleCache::healthRecovery(&touched, *id,
                                static_cast<int32_t>(kShare * static_cast<float>(enemy->limitHP)));
}

} // namespace vh
