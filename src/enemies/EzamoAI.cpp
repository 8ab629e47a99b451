/*
 * Drives a boss whose attacks change as his health falls. Each frame the shared boss frame fills a
 * turn, the phase is worked out from the record, and a due attack step picks an animation together
 * with spells, buffs or summons for that phase. Movement comes last, so an early return also
 * leaves it out for that frame.
 */
#include "enemies/EzamoAI.h"

#include "effects/CommonParticleUtil.h"
#include "enemies/BossFrame.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/ReduceArmor.h"

namespace vh {

namespace {
constexpr int32_t kLizards[] = {27, 28, 29};

// A limit of zero or less counts as phase 1 and avoids the division. The bounds belong to the
// lower band: 800 of 1000 is already phase 2, and 600 of 1000 is phase 3.
int32_t phaseOf(const HeroBaseVO& record) {
    if (record.limitHP <= 0) return 1;
    float r = static_cast<float>(record.valueHP) / static_cast<float>(record.limitHP);
    return r > 0.8f ? 1 : r > 0.6f ? 2 : 3;
}
} // namespace

int32_t EzamoAI::livingLizards() {
    int32_t alive = 0;
    BattleCache::enemiesDic.forEach([&](int32_t, const HeroBaseVO& r) {
        if (r.valueHP > 0 && (r.heroId == kLizards[0] || r.heroId == kLizards[1] || r.heroId == kLizards[2]))
            ++alive;
    });
    return alive;
}

void EzamoAI::checkLizard() {
    BossCommon::summonMissing({kLizards[0], kLizards[1], kLizards[2]}, transform(), false);
}

// Each living lizard adds half his offence to his blows for two seconds.
void EzamoAI::fury() {
    auto* buff = gameObject().addComponent<AddPhysicalOffenseTimesDamage>();
    buff->active_rate = 1;
    // The count is taken when the buff is added: no lizards give a factor of 1, two give 2 and all
    // three give 2.5. A lizard that dies later does not change this buff.
    buff->add_physical_offense_times = 1 + 0.5f * static_cast<float>(livingLizards());
    buff->sustainability_time = 2;
}

// His reach is his own, not taken from his hit boxes.
void EzamoAI::start() {
    bossframe::start(*this, false);
}

void EzamoAI::update() {
    BossTurn t;
    if (!bossframe::begin(*this, t, "2-1")) return;
    currentPharse = phaseOf(*t.record);
    if (!bossframe::prepare(*this, t)) return;
    if (bossframe::cycleDue(*this)) {
        switch (bossframe::cycleStep(*this)) {
        case 2:
            CommonParticleUtil::produceDiffusionFireParticle(&transform(), "Magic fire 2", enemyId, 5);
            if (currentPharse == 3) fury();
            t.animator->play("Claw Attack", 0, 0);
            break;
        case 5:
            t.animator->play("Flame Attack", 0, 0);
            if (currentPharse == 2) {
                auto* armor = gameObject().addComponent<ReduceArmor>();
                armor->reduce_time = 10;
                armor->reduce_armor_value = ReduceArmor::kSuperArmor;
                armor->enemyId = enemyId;
            } else if (currentPharse == 3) {
                checkLizard();
            }
            break;
        default:
            // A flinch drops the basic attack and the movement for this frame; steps 2 and 5
            // ignore it.
            if (hitedStunnedTime != -1) return;
            if (currentPharse == 3) fury();
            // Just the basic attack is held to the range here; the other two steps start without
            // this test.
            if (t.d2 <= range) {
                EnemyCommon::setWalk(*t.animator, false);
                t.animator->play("Basic Attack", 0, 0);
            }
        }
    }
    bossframe::move(*this, t);
}

void EzamoAI::onTriggerEnter(Collider& other) {
    bossframe::contact(*this, other);
}
void EzamoAI::onTriggerStay(Collider& other) {
    bossframe::contact(*this, other);
}
void EzamoAI::onParticleCollision(GameObject& other) {
    bossframe::particle(*this, other);
}

void EzamoAI::onDestroy() {
    bossframe::removed(*this, "2-1");
}

} // namespace vh
