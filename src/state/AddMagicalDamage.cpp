/*
 * Counts its timer down each frame and removes itself when it runs out, which ends the marker. On
 * start it takes the enemy id from its owner's name and requests a hit effect; owners named
 * otherwise get no effect but are timed the same.
 */
#include "state/AddMagicalDamage.h"

#include "effects/AudioUtil.h"
#include "platform/StringUtil.h"
#include "platform/Time.h"

#include <string_view>

namespace vh {

void AddMagicalDamage::start() {
    // Enemy objects are named "Enemy_" + area + "_" + id.
    const std::string& name = gameObject().name();
    if (name.rfind("Enemy_", 0) != 0) return;
    size_t first = name.find('_');
    size_t second = name.find('_', first + 1);
    if (second == std::string::npos) return;
    size_t third = name.find('_', second + 1);
    // "Enemy_2_15" and "Enemy_2_15_x" both give "15".
    std::string_view idText =
        std::string_view(name).substr(second + 1, third == std::string::npos ? third : third - second - 1);
    std::optional<int32_t> id = StringUtil::parseInt(idText);
    if (!id) return;
    AudioUtil::produceHitParticle(&transform(), *id, targetMagicAttackAnimatorTimer);
}

void AddMagicalDamage::update() {
    targetMagicAttackAnimatorTimer -= Time::deltaTime();
    if (targetMagicAttackAnimatorTimer <= 0) Object::destroy(this);
}

} // namespace vh
