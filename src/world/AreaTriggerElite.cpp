/*
 * Sets the fight flag from whether enemies remain while the hero stands in the circle. When he
 * leaves, it clears the flag, the elites' objects and their battle records, then switches the
 * circle off.
 */
#include "world/AreaTriggerElite.h"

#include "platform/Animator.h"
#include "state/BattleCache.h"
#include "world/SpawnArea.h"

namespace vh {

void AreaTriggerElite::onTriggerStay(Collider& other) {
    if (!isHeroCollider(other)) return;
    BattleCache::isInFight = !BattleCache::isCleanOutAllEnemies();
}

void AreaTriggerElite::onTriggerExit(Collider& other) {
    if (!isHeroCollider(other)) return;
    BattleCache::isInFight = false;
    if (Transform* club = parentTr.get())
        for (Animator* a : club->gameObject().getComponentsInChildren<Animator>(true)) {
            GameObject& go = a->gameObject();
            if (go.name().rfind("Enemy_", 0) != 0) continue;
            // Each elite's model hangs under its own pivot, so destroying the pivot removes both
            // and leaves no empty object behind.
            if (Transform* pivot = go.transform().parent()) Object::destroy(&pivot->gameObject());
        }
    for (int32_t id : produceList) BattleCache::clearByEnemyId(id);
    produceList.clear();
    gameObject().setActive(false);
}

} // namespace vh
