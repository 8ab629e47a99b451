/*
 * Runs a ground boss on the shared bossframe templates and supplies the mission code and the
 * attacks of cycle steps 2 and 5. An update goes through begin, prepare, a cycle step if one is
 * due, and move; a false from begin or prepare ends the frame. enemyHeroId must be set before
 * start, which derives missionId from it for both the death in update and the removal in
 * onDestroy.
 */
#include "enemies/AquariusAI.h"

#include "effects/CommonParticleUtil.h"
#include "enemies/BossFrame.h"
#include "state/ReducePhyColddown.h"
#include "state/Undefeated.h"

namespace vh {

namespace {
// The book code of each Night Watcher: Taurus, Ursa, Aquarius.
std::string missionOf(int32_t enemyHeroId) {
    switch (enemyHeroId) {
    case 38:
        return "1";
    case 39:
        return "2";
    case 40:
        return "3";
    default:
        // completeMission refuses an empty code, so such a kill pays experience but completes no
        // mission.
        return "";
    }
}
} // namespace

void AquariusAI::start() {
    missionId = missionOf(enemyHeroId);
    bossframe::start(*this, true);
}

void AquariusAI::update() {
    BossTurn t;
    if (!bossframe::begin(*this, t, missionId) || !bossframe::prepare(*this, t)) return;
    if (bossframe::cycleDue(*this)) {
        switch (bossframe::cycleStep(*this)) {
        case 2:
            if (t.d2 <= range) {
                EnemyCommon::setWalk(*t.animator, false);
                // The step is already counted and the cooldown restarted, so a flinch forfeits
                // this claw attack.
                if (hitedStunnedTime != -1) return;
                t.animator->play("Claw Attack", 0, 0);
            }
            break;
        case 5:
            // The Night Watcher's own gift, cast wherever the target is and even while flinching.
            t.animator->play("Flame Attack", 0, 0);
            if (enemyHeroId == 40) {
                CommonParticleUtil::produceFireBallRotatorParticle(&transform(), t.target, enemyId);
            } else if (enemyHeroId == 39) {
                auto* quick = gameObject().addComponent<ReducePhyColddown>();
                quick->reduce_time = 2;
                quick->reduce_phy_CD_rate = 0.95f;
                quick->enemyId = enemyId;
            } else if (enemyHeroId == 38) {
                gameObject().addComponent<Undefeated>()->sustainability_time = 10;
            }
            break;
        default:
            // Steps 1, 3, 4 and 6, since prepare resets the count only once it is above 5.
            if (!bossframe::basicInReach(*this, t)) return;
        }
    }
    bossframe::move(*this, t);
}

void AquariusAI::onTriggerEnter(Collider& other) {
    bossframe::contact(*this, other);
}
void AquariusAI::onTriggerStay(Collider& other) {
    bossframe::contact(*this, other);
}
void AquariusAI::onParticleCollision(GameObject& other) {
    bossframe::particle(*this, other);
}

void AquariusAI::onDestroy() {
    bossframe::removed(*this, missionId);
}

} // namespace vh
