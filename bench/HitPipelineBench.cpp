// Hits per second through the physical hit pipeline: a bare attacker against one carrying ten
// effect components, so the cost of the buff queries shows as a ratio in one run.
#include "content/EnemyTextModuleCache.h"
#include "content/PlayerSelectController.h"
#include "effects/AudioUtil.h"
#include "game/Game.h"
#include "platform/Engine.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/AddPoisonAttack.h"
#include "state/AddPureAttack.h"
#include "state/AddReduceArmorAttack.h"
#include "state/AddReduceSpeedPhyCDAttack.h"
#include "state/AddStuningAttack.h"
#include "state/BattleCache.h"
#include "state/BloodSword.h"
#include "state/BuffCheck.h"
#include "state/ExpUtil.h"
#include "state/StealHealth.h"
#include "state/Undefeated.h"

#include <benchmark/benchmark.h>

using namespace vh;

namespace {

// Hits between two frames; the frame (untimed) clears the numbers and debuffs the hits left on the
// target, so every hit meets about as many components as in a busy fight.
constexpr int kHitsPerFrame = 16;

HeroBaseVO fighter(int32_t id, int32_t attack, int32_t defence) {
    HeroBaseVO f;
    f.id = id;
    f.valueHP = f.limitHP = 1 << 30;
    f.limitMP = 100;
    f.speed = 8;
    f.phsicalAttackInterval = 1;
    f.phsicalOffense = f.magicalOffense = attack;
    f.phsicalDeffense = f.magicalDeffense = defence;
    return f;
}

void carryTenEffects(GameObject& hero) {
    for (int i = 0; i < 2; ++i) {
        auto* t = hero.addComponent<AddPhysicalOffenseTimesDamage>();
        t->active_rate = 0.5f;
        t->add_physical_offense_times = 0.5f;
    }
    hero.addComponent<AddPureAttack>()->active_rate = 0.3f;
    hero.addComponent<StealHealth>()->steal_health_rate = 0.1f;
    auto* stun = hero.addComponent<AddStuningAttack>();
    stun->active_rate = 0.2f;
    stun->stunning_time = 0.1f;
    auto* poison = hero.addComponent<AddPoisonAttack>();
    poison->active_rate = 0.2f;
    poison->poison_time = 0.5f;
    poison->poison_damage_per_sec = 10;
    auto* armor = hero.addComponent<AddReduceArmorAttack>();
    armor->active_rate = 0.2f;
    armor->reduce_time = 0.5f;
    armor->reduce_armor_value = 10;
    auto* slow = hero.addComponent<AddReduceSpeedPhyCDAttack>();
    slow->active_rate = 0.2f;
    slow->reduce_speed_time = slow->reduce_phy_CD_time = 0.5f;
    slow->reduce_speed_rate = slow->reduce_phy_CD_rate = 0.2f;
    hero.addComponent<BloodSword>();
    hero.addComponent<Undefeated>();
}

void runHits(benchmark::State& state, bool withEffects) {
    resetGameState();
    {
        EngineConfig config;
        config.seed = 1;
        Engine engine(config);
        BattleCache::player = fighter(1, 162, 20);
        BattleCache::setEnemies(fighter(5, 10, 30));
        GameObject* hero = engine.createGameObject("Player");
        PlayerSelectController::player = &hero->transform();
        GameObject* target = engine.createGameObject("Enemy_AreaTrigger1_5");
        if (withEffects) carryTenEffects(*hero);
        engine.tick(1.0f / 60);
        int hits = 0;
        for (auto _ : state) {
            BuffCheck::totalBuffCheck(&hero->transform(), target, 1, 5);
            if (++hits % kHitsPerFrame == 0) {
                state.PauseTiming();
                engine.tick(1.0f);
                BattleCache::enemiesDic.find(5)->valueHP = 1 << 30;
                // The blood sword runs out after 6 s; keep the attacker at ten effects.
                if (withEffects && !hero->getComponent<BloodSword>()) hero->addComponent<BloodSword>();
                state.ResumeTiming();
            }
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["attacker_effects"] = static_cast<double>(hero->components().size() - 1);
    }
    resetGameState();
}

void BM_HitBareAttacker(benchmark::State& state) {
    runHits(state, false);
}
void BM_HitTenEffectAttacker(benchmark::State& state) {
    runHits(state, true);
}

} // namespace

BENCHMARK(BM_HitBareAttacker);
BENCHMARK(BM_HitTenEffectAttacker);
BENCHMARK_MAIN();
