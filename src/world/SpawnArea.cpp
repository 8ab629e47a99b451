/*
 * Runs the life of an area's enemy pack from the hero's trigger events. Entering spawns a pack at
 * most once per refresh window, and leaving removes it after a delay. The window number and
 * undelivered drops are stored in BattleCache, where start() finds them again after the area has
 * been destroyed and rebuilt. Subclasses supply the timing and the spawning.
 */
#include "world/SpawnArea.h"

#include "items/ItemDropUtil.h"
#include "items/ItemTouchAI.h"
#include "platform/Collider.h"
#include "state/BattleCache.h"

#include <cmath>

namespace vh {

bool isHeroCollider(const Collider& other) { return other.gameObject().name() == "Player"; }

void SpawnArea::checkRefresh() {
    // The key may still be empty if start() has not run. Scene 1 and an object named "A" give
    // "1_A".
    if (rtp_list_key.empty()) rtp_list_key = std::to_string(scenceId) + "_" + gameObject().name();
    BattleCache::refreshTimePot_list.set(rtp_list_key, refreshTimePot);
}

// Truncation gives whole numbers, so windows can be compared with ==. A clock of 130 with a length
// of 60 is window 2.
float SpawnArea::currentWindow() const { return std::trunc(BattleCache::wordTimer / windowLength()); }

void SpawnArea::start() {
    scenceId = BattleCache::scenceId;
    rtp_list_key = std::to_string(scenceId) + "_" + gameObject().name();
    if (const float* kept = BattleCache::refreshTimePot_list.find(rtp_list_key)) refreshTimePot = *kept;
    if (BattleCache::reservedItems_list.empty()) return;
    if (const auto* items = BattleCache::reservedItems_list.find(gameObject().name())) {
        // Iterates over a copy, so the loop does not depend on the stored list staying unchanged
        // while items are created.
        const std::vector<ReservedItemVO> copy = *items;
        for (const ReservedItemVO& item : copy) ItemDropUtil::itemReserved(&transform(), item);
    }
}

void SpawnArea::onTriggerEnter(Collider& other) {
    if (!isHeroCollider(other)) return;
    if (!BattleCache::isCleanOutEnemies(&produceList)) return;
    // Empties the kept drops of all areas, not just this one.
    if (!BattleCache::reservedItems_list.empty()) BattleCache::reservedItems_list.clear();
    const float window = currentWindow();
    if (refreshTimePot == window) return;
    // Recorded before spawning, so entering again in the same window stops at the check above.
    refreshTimePot = window;
    checkRefresh();
    BattleCache::isInFight = true;
    spawn();
}

void SpawnArea::onTriggerStay(Collider& other) {
    if (!isHeroCollider(other)) return;
    BattleCache::isInFight = !BattleCache::isCleanOutAllEnemies();
}

void SpawnArea::onTriggerExit(Collider& other) {
    if (!isHeroCollider(other)) return;
    if (freedOnLeaving()) {
        // With the window back at kFree, the next entry can spawn even within the same window.
        refreshTimePot = kFree;
        checkRefresh();
    }
    BattleCache::isInFight = false;
    const float delay = leaveDelay();
    produceList.forEach([delay](int32_t id, const Ref<GameObject>& pivot) {
        // The pivot may linger for the delay, but its enemy record is cleared at once and the list
        // is emptied below.
        if (pivot) Object::destroy(pivot.get(), delay);
        BattleCache::clearByEnemyId(id);
    });
    produceList.clear();
    if (!BattleCache::reservedItems_list.empty()) BattleCache::reservedItems_list.clear();
}

void SpawnArea::onDestroy() {
    // Drops hang under the pivots, so they must be copied out before the last loop destroys them.
    if (!produceList.empty()) {
        const std::string& key = gameObject().name();
        produceList.forEach([&key](int32_t, const Ref<GameObject>& pivot) {
            GameObject* p = pivot.get();
            if (!p) return;
            const ItemTouchAI* item = p->getComponentInChildren<ItemTouchAI>(true);
            if (!item) return;
            ReservedItemVO kept;
            kept.id = item->dropItemId;
            kept.level = item->dropItemLevel;
            kept.name = item->dropItemName;
            kept.position = {item->dropItemPosition};
            kept.dropPosition = item->transform().position();
            BattleCache::reservedItems_list[key].push_back(kept);
        });
    }
    // Asked while the list and the enemy records are still there; the loop below clears both.
    if (BattleCache::isAllAliveEnemies(&produceList)) {
        refreshTimePot = kFree;
        checkRefresh();
    }
    BattleCache::isInFight = false;
    produceList.forEach([](int32_t id, const Ref<GameObject>& pivot) {
        if (pivot) Object::destroyImmediate(pivot.get());
        BattleCache::clearByEnemyId(id);
    });
    produceList.clear();
}

} // namespace vh
