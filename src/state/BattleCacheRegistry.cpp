// The game state's fields and its enemy registry.
#include "platform/Animator.h"
#include "platform/StaticReset.h"
#include "state/BattleCache.h"

namespace vh {

Dictionary<int32_t, HeroBaseVO> BattleCache::enemiesDic;
Dictionary<int32_t, Ref<Animator>> BattleCache::enemiesAnimator;
Dictionary<int32_t, Ref<GameObject>> BattleCache::enemiesMiniTarget;
Dictionary<int32_t, HeroBaseVO> BattleCache::guardDic;
Dictionary<int32_t, Ref<Animator>> BattleCache::guardAnimator;
HeroBaseVO BattleCache::player;
Dictionary<int32_t, std::vector<std::string>> BattleCache::buffGain;
Dictionary<int32_t, std::string> BattleCache::skillLv;
int32_t BattleCache::availableSkillPoints = 0;
// 0 until a game is set up; both reset and clearCommonParam put it at 1.
int32_t BattleCache::level = 0;
int32_t BattleCache::gold = 0;
int32_t BattleCache::diamond = 0;
int32_t BattleCache::stone = 0;
int32_t BattleCache::exp = 0;
int32_t BattleCache::scenceId = 0;
Vector3 BattleCache::playerPosition{0, 0, BattleCache::kNoStoredPosition};
Quaternion BattleCache::playerRotation{0, 0, 0, 0};
std::vector<std::string> BattleCache::mission;
Dictionary<int32_t, LoadItemVO> BattleCache::current_item;
Dictionary<int32_t, LoadItemVO> BattleCache::package_list;
std::vector<std::string> BattleCache::pickup_filter_list;
int32_t BattleCache::extraAdReward = 0;
float BattleCache::wordTimer = 0;
Ref<GameObject> BattleCache::redPoint_package;
Ref<GameObject> BattleCache::redPoint_skill;
Ref<GameObject> BattleCache::redPoint_mission;
bool BattleCache::missionDotLit = false;
// Held by save() from start to end, so two saves cannot interleave.
std::mutex BattleCache::Lock;
bool BattleCache::isInFight = false;
Dictionary<std::string, float> BattleCache::refreshTimePot_list;
Dictionary<std::string, std::vector<ReservedItemVO>> BattleCache::reservedItems_list;
// Names every field above except Lock, since a std::mutex cannot be assigned a fresh value. A new
// field needs its declaration, its definition and an entry here.
VH_RESET_STATICS(BattleCache::enemiesDic, BattleCache::enemiesAnimator, BattleCache::enemiesMiniTarget,
                 BattleCache::guardDic, BattleCache::guardAnimator, BattleCache::player,
                 BattleCache::buffGain, BattleCache::skillLv, BattleCache::availableSkillPoints,
                 BattleCache::level, BattleCache::gold, BattleCache::diamond, BattleCache::stone,
                 BattleCache::exp, BattleCache::scenceId, BattleCache::playerPosition,
                 BattleCache::playerRotation, BattleCache::mission, BattleCache::current_item,
                 BattleCache::package_list, BattleCache::pickup_filter_list, BattleCache::extraAdReward,
                 BattleCache::wordTimer, BattleCache::redPoint_package, BattleCache::redPoint_skill,
                 BattleCache::redPoint_mission, BattleCache::missionDotLit, BattleCache::isInFight,
                 BattleCache::refreshTimePot_list, BattleCache::reservedItems_list);

bool BattleCache::existEnemies(int32_t id) { return enemiesDic.contains(id); }
// Tells whether an entry exists, not whether its reference still points to an animator;
// isCleanOutAllEnemies tests both.
bool BattleCache::existAnimator(int32_t id) { return enemiesAnimator.contains(id); }
void BattleCache::setEnemies(const HeroBaseVO& dir) { enemiesDic.add(dir.id, dir); }
void BattleCache::setAnimatorList(int32_t id, Ref<Animator> ani) { enemiesAnimator.add(id, ani); }

// Drops all three entries of an enemy together. From then on the clean-out queries count it as
// gone, and DebuffTarget::release finds no record under the id to restore.
void BattleCache::clearByEnemyId(int32_t id) {
    enemiesDic.remove(id);
    enemiesAnimator.remove(id);
    clearMiniTargetByEnemyId(id);
}

void BattleCache::clearMiniTargetByEnemyId(int32_t id) {
    if (Ref<GameObject>* marker = enemiesMiniTarget.find(id)) {
        // The entry can outlast its object, so the reference is tested first. Destroying comes
        // before removing because marker points into the dictionary entry.
        if (*marker) Object::destroy(marker->get());
        enemiesMiniTarget.remove(id);
    }
}

// True once no listed enemy has a record with at least 1 health. An id without a record counts as
// dead, and a null or empty list is clean. With 5 unregistered and 6 at 0 health the result is
// true; with 6 at 1 health it is false.
bool BattleCache::isCleanOutEnemies(const Dictionary<int32_t, Ref<GameObject>>* produceList) {
    if (!produceList || produceList->empty()) return true;
    bool clean = true;
    produceList->forEach([&](int32_t id, const Ref<GameObject>&) {
        if (const HeroBaseVO* r = enemiesDic.find(id); r && r->valueHP >= 1) clean = false;
    });
    return clean;
}

// Not the opposite of isCleanOutEnemies: with one listed enemy dead and one alive, both return
// false. An unregistered id does not spoil the result here, but a null or empty list gives false.
bool BattleCache::isAllAliveEnemies(const Dictionary<int32_t, Ref<GameObject>>* produceList) {
    if (!produceList || produceList->empty()) return false;
    bool alive = true;
    produceList->forEach([&](int32_t id, const Ref<GameObject>&) {
        if (const HeroBaseVO* r = enemiesDic.find(id); r && r->valueHP <= 0) alive = false;
    });
    return alive;
}

bool BattleCache::isCleanOutAllEnemies() {
    if (enemiesDic.empty()) return true;
    bool clean = true;
    enemiesDic.forEach([&](int32_t id, const HeroBaseVO& r) {
        // The return ends just this callback, not the forEach, so the flag makes the remaining
        // records pass quickly once a living enemy is found.
        if (!clean || r.valueHP < 1) return;
        // A record with health left blocks the result only while its animator exists, so a record
        // whose animator is gone cannot keep the battle from counting as won.
        if (const Ref<Animator>* a = enemiesAnimator.find(id); a && *a) clean = false;
    });
    return clean;
}

} // namespace vh
