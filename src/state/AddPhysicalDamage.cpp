#include "state/AddPhysicalDamage.h"

#include "effects/AudioUtil.h"
#include "platform/FloatChars.h"
#include "platform/Time.h"

#include <charconv>

namespace vh {

bool AddPhysicalDamage::parse(int32_t& id, float& seconds) const {
    size_t cut = param.find('_');
    if (param.empty() || cut == std::string::npos) return false;
    size_t end = param.find('_', cut + 1);
    std::string idText = param.substr(0, cut);
    std::string secondsText =
        param.substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1);
    auto [p1, e1] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    if (e1 != std::errc() || p1 != idText.data() + idText.size()) return false;
    auto [p2, e2] = floatFromChars(secondsText.data(), secondsText.data() + secondsText.size(), seconds);
    return e2 == std::errc() && p2 == secondsText.data() + secondsText.size();
}

int32_t AddPhysicalDamage::markedFromId() const {
    if (parsed_) return fromId;
    int32_t id = 0;
    float seconds = 0;
    return parse(id, seconds) ? id : fromId;
}

void AddPhysicalDamage::start() {
    int32_t id = 0;
    float seconds = 0;
    if (!parse(id, seconds)) return;
    parsed_ = true;
    fromId = id;
    targetPhysicAttackAnimatorTimer = seconds;
    if (fromId == 1)
        AudioUtil::produceHitParticle(&transform(), fromId, seconds);
    else
        AudioUtil::clawAttackAudio(&transform(), fromId, seconds);
}

void AddPhysicalDamage::update() {
    targetPhysicAttackAnimatorTimer -= Time::deltaTime();
    if (targetPhysicAttackAnimatorTimer <= 0) Object::destroy(this);
}

} // namespace vh
