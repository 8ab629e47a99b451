#include "effects/JumpStuningTouch.h"

#include "platform/Collider.h"
#include "platform/StringUtil.h"
#include "platform/Time.h"
#include "state/BattleCache.h"
#include "state/Stuning.h"

namespace vh {

namespace {
// The hero and the guard themselves: the hero's sword and shield colliders and the hero's spells carry
// names that start alike, and touch the same triggers.
bool isHeroOrGuard(const std::string& name) {
    return name == "Player" || name.starts_with("PlayerGuard_");
}
} // namespace

void JumpStuningTouch::onTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    const std::string& name = touched.name();
    if (!isHeroOrGuard(name)) return;
    touched.addComponent<Stuning>()->stunning_time = kStunningTime;
    if (name.starts_with("PlayerGuard_")) {
        std::vector<std::string_view> fields = StringUtil::split(name, '_');
        if (fields.size() <= 2) return;
        if (std::optional<int32_t> guardId = StringUtil::parseInt(fields[2]))
            BattleCache::magicalHurt(fromId, *guardId, 2, 1);
    } else {
        BattleCache::magicalHurt(fromId, 1, 2, 1);
    }
}

void JumpStuningTouch::onTriggerStay(Collider& other) {
    Transform& touched = other.gameObject().transform();
    if (!isHeroOrGuard(touched.gameObject().name())) return;
    Transform* container = transform().parent();
    if (!container) return;
    Vector3 from = container->position();
    Vector3 at = touched.position();
    // The height enters as it stands, not as a difference from the container's.
    Vector3 push = Vec3::normalized({at.x - from.x, at.y, at.z - from.z});
    touched.setPosition(at + push * Time::deltaTime() * kPushSpeed);
}

} // namespace vh
