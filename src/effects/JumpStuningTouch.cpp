#include "effects/JumpStuningTouch.h"

#include "content/StringUtil.h"
#include "platform/Collider.h"
#include "platform/Time.h"
#include "state/BattleCache.h"
#include "state/Stuning.h"

namespace vh {

void JumpStuningTouch::onTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    const std::string& name = touched.name();
    if (!name.starts_with("Player")) return;
    touched.addComponent<Stuning>()->stunning_time = kStunningTime;
    if (name.starts_with("PlayerGuard_")) {
        std::vector<std::string_view> fields = StringUtil::split(name, '_');
        if (fields.size() <= 2) return;
        if (std::optional<int32_t> guardId = StringUtil::parseInt(fields[2]))
            BattleCache::magicalHurt(fromId, *guardId, 2, 1);
    } else if (name == "Player") {
        BattleCache::magicalHurt(fromId, 1, 2, 1);
    }
}

void JumpStuningTouch::onTriggerStay(Collider& other) {
    Transform& touched = other.gameObject().transform();
    if (!touched.gameObject().name().starts_with("Player")) return;
    Transform* container = transform().parent();
    if (!container) return;
    Vector3 from = container->position();
    Vector3 at = touched.position();
    // The height is taken as it stands, not as a difference: the push lifts as well as drives out.
    Vector3 push = Vec3::normalized({at.x - from.x, at.y, at.z - from.z});
    touched.setPosition(at + push * Time::deltaTime() * kPushSpeed);
}

} // namespace vh
