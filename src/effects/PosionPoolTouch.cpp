#include "effects/PosionPoolTouch.h"

#include "platform/Collider.h"
#include "platform/StringUtil.h"
#include "state/DeBuffCheck.h"
#include "state/Poison.h"

namespace vh {

namespace {
// The hero and the guard themselves: the hero's sword and shield colliders and the hero's spells carry
// names that start alike, and touch the same triggers.
bool isHeroOrGuard(const std::string& name) {
    return name == "Player" || name.starts_with("PlayerGuard_");
}
} // namespace

std::optional<int32_t> PosionPoolTouch::poisonedId(const std::string& name) {
    if (!name.starts_with("PlayerGuard_")) return 1;
    std::vector<std::string_view> fields = StringUtil::split(name, '_');
    if (fields.size() != 3) return 1;
    return StringUtil::parseInt(fields[2]);
}

void PosionPoolTouch::poison(Collider& other) {
    GameObject& touched = other.gameObject();
    const std::string& name = touched.name();
    if (!isHeroOrGuard(name)) return;
    if (DeBuffCheck::poisonPoolCheck(&touched.transform(), kPoolName)) return;
    std::optional<int32_t> poisoned = poisonedId(name);
    if (!poisoned) return;
    auto* poison = touched.addComponent<Poison>();
    poison->poison_time = kPoisonTime;
    poison->poison_damage_per_sec = kPoisonDamagePerSec;
    poison->fromPosionPool = kPoolName;
    poison->enemyId = *poisoned;
}

} // namespace vh
