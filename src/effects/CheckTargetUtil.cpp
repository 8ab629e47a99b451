/*
 * Picks whom an attacker goes for by comparing squared horizontal distances from it to the hero
 * and to one guard from BattleCache.
 */
#include "effects/CheckTargetUtil.h"

#include "content/PlayerSelectController.h"
#include "platform/Animator.h"
#include "state/BattleCache.h"

namespace vh {

Transform* CheckTargetUtil::checkTarget(const Transform* checkFrom) {
    Transform* hero = PlayerSelectController::player.get();
    if (!checkFrom || BattleCache::guardAnimator.empty()) return hero;
    Transform* guard = nullptr;
    float guardDistance = 0;
    BattleCache::guardAnimator.forEach([&](int32_t, const Ref<Animator>& ani) {
        // The first active guard in range is kept, not the nearest.
        if (guard) return;
        Animator* a = ani.get();
        if (!a || !a->gameObject().activeInHierarchy()) return;
        float d = Vec3::sqrHorizontalDistance(a->transform().position(), checkFrom->position());
        if (d > 1e9f) return;
        guard = &a->transform();
        guardDistance = d;
    });
    if (!guard) return hero;
    if (!hero) return guard;
    // The margin is on the squared distance: the guard wins ties and a little more.
    float heroDistance = Vec3::sqrHorizontalDistance(hero->position(), checkFrom->position());
    // A guard 5 away gives 25: a hero 4 away loses (25 <= 16 + 15), a hero 3 away wins (25 > 9 +
    // 15).
    return guardDistance <= heroDistance + 15 ? guard : hero;
}

} // namespace vh
