/*
 * Takes defence away on contact and gives it back on exit or expiry. tmpValDic links the two: an
 * id is entered when its reduction is applied and dropped when that is undone, so each enemy is
 * lowered once however often the stay callback runs.
 */
#include "effects/ReduceDefenceTrick.h"

#include "effects/EnemyNameUtil.h"
#include "platform/Collider.h"
#include "platform/Time.h"
#include "state/BattleCache.h"

namespace vh {

namespace {
void shift(int32_t id, int32_t amount) {
    HeroBaseVO* e = BattleCache::enemiesDic.find(id);
    if (!e) return;
    e->magicalDeffense += amount;
    e->phsicalDeffense += amount;
}
} // namespace

void ReduceDefenceTrick::lower(Collider& other) {
    const std::string& name = other.gameObject().name();
    if (!EnemyNameUtil::isEnemy(name)) return;
    std::optional<int32_t> id = EnemyNameUtil::enemyId(name);
    // An enemy with no record is not entered, so restoring never adds defence that was not taken.
    if (!id || tmpValDic.contains(*id) || !BattleCache::enemiesDic.contains(*id)) return;
    shift(*id, -reduce_defence_value);
    tmpValDic.add(*id, reduce_defence_value);
}

void ReduceDefenceTrick::onTriggerExit(Collider& other) {
    const std::string& name = other.gameObject().name();
    if (!EnemyNameUtil::isEnemy(name)) return;
    std::optional<int32_t> id = EnemyNameUtil::enemyId(name);
    if (!id) return;
    const int32_t* applied = tmpValDic.find(*id);
    if (!applied) return;
    // Gives back the recorded amount, not the current field: 300 lowered by 50 to 250 returns to
    // 300 even if reduce_defence_value has changed.
    shift(*id, *applied);
    tmpValDic.remove(*id);
}

void ReduceDefenceTrick::update() {
    if (expireTime > 0) expireTime -= Time::deltaTime();
    // The default expireTime of 0 already counts as run out, so it must be set before the first
    // update.
    if (expireTime > 0 || expireTime == kDone) return;
    expireTime = kDone;
    // Enemies killed meanwhile are gone from the game state and are skipped.
    tmpValDic.forEach([](int32_t id, int32_t applied) { shift(id, applied); });
    // Emptied so that a late exit callback finds no entry and cannot restore a second time.
    tmpValDic.clear();
    Object::destroy(&gameObject());
}

} // namespace vh
