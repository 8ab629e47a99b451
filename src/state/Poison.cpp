#include "state/Poison.h"

#include "platform/Time.h"
#include "state/BattleCache.h"
#include "state/DisplayPoison.h"

namespace vh {

void Poison::update() {
    float dt = Time::deltaTime();
    poison_time -= dt;
    poison_colddown_time -= dt;
    if (poison_colddown_time <= 0) tick();
    if (poison_time <= 0) Object::destroy(this);
}

void Poison::tick() {
    poison_colddown_time = 1;
    loopTime += 1;
    int32_t damage = poison_damage_per_sec * loopTime;
    // No floor here: the fighter's own logic notices hit points at or below 0.
    if (enemyId == 1) {
        BattleCache::player.valueHP -= damage;
    } else if (HeroBaseVO* guard = enemyId >= 100000 ? BattleCache::guardDic.find(enemyId) : nullptr) {
        guard->valueHP -= damage;
    } else if (HeroBaseVO* enemy = BattleCache::enemiesDic.find(enemyId); enemy && enemy->valueHP > 0) {
        enemy->valueHP -= damage;
    }
    if (poison_damage_per_sec > 0) gameObject().addComponent<DisplayPoison>()->damage = damage;
}

void Poison::onDestroy() {
    Object::destroy(poison);
}

} // namespace vh
