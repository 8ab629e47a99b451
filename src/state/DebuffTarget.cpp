#include "state/DebuffTarget.h"

#include "state/BattleCache.h"

#include <cmath>

namespace vh {

namespace {
HeroBaseVO* recordOf(int32_t id) {
    if (id == 1) return &BattleCache::player;
    if (id >= 100000) return nullptr;
    return BattleCache::enemiesDic.find(id);
}
// An enemy's registered controller tells one fighter from a later one that reuses its id.
Ref<Animator> animatorOf(int32_t id) {
    if (id == 1) return {};
    const Ref<Animator>* a = BattleCache::enemiesAnimator.find(id);
    return a ? *a : Ref<Animator>();
}
} // namespace

float DebuffTarget::share(float stat, float rate) {
    // Rounded in double precision, halves to even, as the game's runtime rounds to a number of digits.
    double v = static_cast<double>(stat * rate);
    return static_cast<float>(std::nearbyint(v * 100.0) / 100.0);
}

HeroBaseVO* DebuffTarget::bind(int32_t enemyId) {
    HeroBaseVO* record = recordOf(enemyId);
    bound_ = record != nullptr;
    id_ = enemyId;
    animator_ = bound_ ? animatorOf(enemyId) : Ref<Animator>();
    return record;
}

HeroBaseVO* DebuffTarget::release() {
    if (!bound_) return nullptr;
    bound_ = false;
    HeroBaseVO* record = recordOf(id_);
    if (!record || !(animatorOf(id_) == animator_)) return nullptr;
    return record;
}

} // namespace vh
