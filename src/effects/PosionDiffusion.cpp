#include "effects/PosionDiffusion.h"

#include "effects/PosionPoolTouch.h"
#include "platform/Time.h"
#include "state/Poison.h"

namespace vh {

void PosionDiffusion::start() { fromOriginal.start(gameObject(), fromTr.get()); }

void PosionDiffusion::update() { fromOriginal.move(transform(), offset, kSpeed); }

void PosionDiffusion::onParticleCollision(GameObject& other) {
    if (isTouched) return;
    // The wave starts inside its caster; the caster's own body does not use it up.
    if (Transform* caster = fromTr.get(); caster && other.transform().isChildOf(*caster)) return;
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
    fromOriginal.end();
}

} // namespace vh
