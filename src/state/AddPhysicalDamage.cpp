/*
 * Turns param into an attacker id and a lifetime on start, plays the matching hit effect, then
 * counts down and removes itself. Param must therefore be filled in before start runs.
 */
#include "state/AddPhysicalDamage.h"

#include "effects/AudioUtil.h"
#include "platform/StringUtil.h"
#include "platform/Time.h"

namespace vh {

bool AddPhysicalDamage::parse(int32_t& id, float& seconds) const {
    size_t cut = param.find('_');
    if (param.empty() || cut == std::string::npos) return false;
    // A further underscore ends the seconds: "7_0.5_x" gives id 7 and 0.5. The outputs are written
    // only when both numbers parse.
    size_t end = param.find('_', cut + 1);
    std::string_view text = param;
    std::optional<int32_t> parsedId = StringUtil::parseInt(text.substr(0, cut));
    std::optional<float> parsedSeconds = StringUtil::parseFloat(
        text.substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1));
    if (!parsedId || !parsedSeconds) return false;
    id = *parsedId;
    seconds = *parsedSeconds;
    return true;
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
    // With an unreadable param the timer stays at 0, so the first update removes the marker.
    if (!parse(id, seconds)) return;
    parsed_ = true;
    fromId = id;
    targetPhysicAttackAnimatorTimer = seconds;
    // Attacker id 1 has its own hit effect; other ids get the claw sound.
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
