/*
 * Reads the area number from the object's name, looks up that number's enemy ids for the scene and
 * has them produced into produceList, the same list that decides whether leaving frees the area.
 */
#include "world/AreaTrigger.h"

#include "platform/Debug.h"
#include "state/BattleCache.h"
#include "world/AreaNumber.h"
#include "world/ProduceEnemiesUitl.h"
#include "world/ScenceTrigger.h"

namespace vh {

// Leaving before any kill gives the pack back at once.
bool AreaTrigger::freedOnLeaving() const { return BattleCache::isAllAliveEnemies(&produceList); }

void AreaTrigger::spawn() {
    const std::string& name = gameObject().name();
    // A name without the prefix is passed over silently; only a bad number after it is logged.
    if (name.rfind(kNamePrefix, 0) != 0) return;
    std::optional<int> areaId = areaNumber(name, kNamePrefix);
    if (!areaId) {
        Debug::logWarning("area " + name + " carries no area number: nothing spawned");
        return;
    }
    std::vector<int32_t> ids = ScenceTrigger::getEnemies(scenceId, *areaId);
    if (ids.empty()) return;
    ProduceEnemiesUitl::produceArea(ids, gameObject(), *areaId, produceList);
}

} // namespace vh
