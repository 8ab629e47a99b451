#include "state/Poison.h"

#include "platform/Time.h"
#include "state/BattleCache.h"
#include "state/DisplayPoison.h"

namespace vh {

namespace {
// Frame times summed in single precision land a little off whole seconds (sixty frames of 1/60 s
// leave about 1e-7 of a second); a countdown this close to 0 has run out.
constexpr float kSlack = 1e-4f;
} // namespace

void Poison::update() {
    float dt = Time::deltaTime();
    poison_time -= dt;
    poison_colddown_time -= dt;
    // Each second's tick keeps what the frame overshot, so ticks stay on whole seconds; a long frame
    // deals every tick it covered, but none due after the poison ran out.
    while (poison_colddown_time <= kSlack && poison_colddown_time <= poison_time + kSlack) {
        poison_colddown_time += 1;
        tick();
    }
    if (poison_time <= kSlack) Object::destroy(this);
}

void Poison::tick() {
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
