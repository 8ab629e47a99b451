/*
 * Flies along a direction frozen at the cast: start copies the caster's pose into an anchor
 * object, update steps along offset in the anchor's axes, and onDestroy removes the anchor.
 * Contact spends the wave through isTouched but does not stop its flight.
 */
#include "effects/PosionDiffusion.h"

#include "effects/PosionPoolTouch.h"
#include "platform/Time.h"
#include "state/Poison.h"

namespace vh {

void PosionDiffusion::start() {
    Transform* caster = fromTr.get();
    if (!caster) return;
    // A separate object, so the caster's later turns do not bend the path. If the caster is
    // already gone there is no anchor and the wave stays where it is.
    GameObject* anchor = GameObject::create("orginal_" + gameObject().name());
    anchor->transform().setPositionAndRotation(caster->position(), Quat::euler(caster->eulerAngles()));
    fromOriginal = anchor;
}

void PosionDiffusion::update() {
    GameObject* anchor = fromOriginal.get();
    if (!anchor) return;
    Vector3 step = anchor->transform().transformDirection(offset) * kSpeed * Time::deltaTime();
    transform().setPosition(transform().position() + step);
}

void PosionDiffusion::onParticleCollision(GameObject& other) {
    if (isTouched) return;
    // The wave starts inside its caster; the caster's own body does not use it up.
    if (Transform* caster = fromTr.get(); caster && other.transform().isChildOf(*caster)) return;
    // Set before the name is tested, so contact with scenery uses the wave up as well.
    isTouched = true;
    const std::string& name = other.name();
    if (!name.starts_with("Player")) return;
    std::optional<int32_t> poisoned = PosionPoolTouch::poisonedId(name);
    if (!poisoned) return;
    auto* poison = other.addComponent<Poison>();
    poison->poison_time = kPoisonTime;
    poison->poison_damage_per_sec = kPoisonDamagePerSec;
    poison->enemyId = *poisoned;
}

void PosionDiffusion::onDestroy() {
    Object::destroy(fromOriginal);
}

} // namespace vh
