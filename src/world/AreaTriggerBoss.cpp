/*
 * Reads the phase from the area's name, looks up the scene's boss ids for it and has the models
 * produced into produceList. Boss production attaches no behaviour itself, so the scene number
 * then picks the AI and any extra attacks for each boss made. The same produceList later decides
 * whether leaving frees the area.
 */
#include "world/AreaTriggerBoss.h"

#include "effects/FallingMagicBall.h"
#include "effects/HealthSphere.h"
#include "enemies/AquariusAI.h"
#include "enemies/BlackWitcherAI.h"
#include "enemies/EzamoAI.h"
#include "enemies/QueenAI.h"
#include "enemies/RedDragonAI.h"
#include "platform/Animator.h"
#include "platform/Debug.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/AddStuningAttack.h"
#include "state/BattleCache.h"
#include "world/AreaNumber.h"
#include "world/ProduceEnemiesUitl.h"
#include "world/ScenceTrigger.h"

namespace vh {

namespace {

// The id given here is the battle id assigned at production, not the record id from the spawn
// table; the red health values and the name come from the area.
template <class AI> AI* attachBoss(GameObject& boss, const SpawnArea& area, int32_t enemyId) {
    AI* ai = boss.addComponent<AI>();
    ai->enemyId = enemyId;
    ai->redHP = area.redHP;
    ai->redHPLine = area.redHPLine;
    ai->bossName = area.bossName;
    return ai;
}

// Each dragon lands at its own time of the fight and brings its own gift.
void attachDragon(GameObject& boss, const SpawnArea& area, const ProduceEnemiesUitl::Produced& made) {
    auto* ai = attachBoss<RedDragonAI>(boss, area, made.id);
    ai->produceHeroId = made.heroId;
    ai->animator = boss.getComponentInChildren<Animator>(true);
    // The record id picks the dragon: 2, 3, 4 and 5 get fly times 3, 93, 153 and 213. Any other id
    // keeps the AI's own fly time and gets no gift.
    switch (made.heroId) {
    case 2: {
        ai->flyTime = 3;
        auto* stun = boss.addComponent<AddStuningAttack>();
        stun->active_rate = 1;
        stun->stunning_time = 1;
        break;
    }
    case 3:
        ai->flyTime = 93;
        boss.addComponent<HealthSphere>();
        break;
    case 4:
        ai->flyTime = 153;
        boss.addComponent<FallingMagicBall>()->enemyId = made.id;
        break;
    case 5: {
        ai->flyTime = 213;
        auto* times = boss.addComponent<AddPhysicalOffenseTimesDamage>();
        times->active_rate = 0.5f;
        times->add_physical_offense_times = 1;
        break;
    }
    default: break;
    }
}

} // namespace

// Leaving with a boss alive gives the fight back at once.
bool AreaTriggerBoss::freedOnLeaving() const { return !BattleCache::isCleanOutEnemies(&produceList); }

void AreaTriggerBoss::spawn() {
    const std::string& name = gameObject().name();
    if (name.rfind(kNamePrefix, 0) != 0) return;
    std::optional<int> phase = areaNumber(name, kNamePrefix);
    if (!phase) {
        Debug::logWarning("boss area " + name + " carries no phase number: nothing spawned");
        return;
    }
    // areaNumber lets 0 and negative numbers through, so they are stopped here, without a log
    // line.
    if (*phase < 1) return;
    std::vector<int32_t> ids = ScenceTrigger::getBoss(scenceId, *phase);
    if (ids.empty()) return;
    // Production skips an id whose record or model is missing, so this list can be shorter than
    // ids; take the record id from made.heroId, never by position in ids.
    for (const ProduceEnemiesUitl::Produced& made : ProduceEnemiesUitl::produceBoss(ids, gameObject(), produceList)) {
        GameObject& boss = *made.instance;
        // A new boss scene needs its own case, or its boss is produced without a behaviour.
        switch (scenceId) {
        case 1: attachBoss<AquariusAI>(boss, *this, made.id)->enemyHeroId = made.heroId; break;
        case 2: attachBoss<BlackWitcherAI>(boss, *this, made.id)->currentPharse = *phase; break;
        case 3: {
            attachBoss<EzamoAI>(boss, *this, made.id)->currentPharse = *phase;
            auto* ball = boss.addComponent<FallingMagicBall>();
            ball->enemyId = made.id;
            ball->isDragon = false;
            break;
        }
        case 4: attachDragon(boss, *this, made); break;
        case 5: attachBoss<QueenAI>(boss, *this, made.id)->currentPharse = *phase; break;
        default: break;
        }
    }
}

} // namespace vh
