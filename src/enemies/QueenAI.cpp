/*
 * Runs the queen's fight on top of the shared boss frame. Once begin() lets a frame through, she
 * is set upright, her phase is worked out from her health and the blast countdown advances; only
 * then does prepare() decide whether she may act. Acting is one step of the attack cycle when it
 * is due, then movement. The phase ties this together: phase 2 allows summoning, entering phase 3
 * adds lasting buffs, and entering phase 4 starts the countdown.
 */
#include "enemies/QueenAI.h"

#include "content/PlayerSelectController.h"
#include "effects/AssaultAttack.h"
#include "effects/CommonParticleUtil.h"
#include "effects/JumpStuning.h"
#include "enemies/BossFrame.h"
#include "platform/Halo.h"
#include "state/AddPhysicalOffenseTimesDamage.h"
#include "state/ReducePhyColddown.h"
#include "state/Undefeated.h"

namespace vh {

namespace {
constexpr float kStandHeight = 0.6f;
// Seconds the hero has to finish her once she falls below a tenth of her health.
constexpr float kBlastTime = 60;
} // namespace

void QueenAI::checkLittleDragon() {
    BossCommon::summonMissing({6, 7, 8, 9}, transform(), true);
}

// Her leaps may leave her tilted or off the ground; outside her flame attack she stands upright.
void QueenAI::posture() {
    if (!animator || animator->getCurrentAnimatorStateInfo(0).name == "Flame Attack") return;
    Transform& tr = transform();
    Vector3 euler = tr.eulerAngles();
    if (euler.x != 0 || euler.z != 0) {
        tr.setEulerAngles({0, euler.y, 0});
        Vector3 p = tr.position();
        tr.setPosition({p.x, kStandHeight, p.z});
    }
    // Read again because the branch above may have moved her. Heights strictly between 0.2 and 1.6
    // are left alone.
    Vector3 p = tr.position();
    if (p.y >= 1.6f || p.y <= 0.2f) tr.setPosition({p.x, kStandHeight, p.z});
}

// The buffs of her third phase. They last for good, so a return to this phase does not stack them.
void QueenAI::enterPhase3() {
    if (!getComponent<ReducePhyColddown>()) {
        auto* quick = gameObject().addComponent<ReducePhyColddown>();
        quick->reduce_time = ReducePhyColddown::kPermanent;
        quick->reduce_phy_CD_rate = 0.5f;
        quick->enemyId = enemyId;
    }
    if (!getComponent<AddPhysicalOffenseTimesDamage>()) {
        auto* strong = gameObject().addComponent<AddPhysicalOffenseTimesDamage>();
        strong->active_rate = 1;
        strong->add_physical_offense_times = 0.5f;
    }
    if (!getComponent<Undefeated>()) gameObject().addComponent<Undefeated>();
    if (!getComponent<AssaultAttack>()) gameObject().addComponent<AssaultAttack>()->enemyId = enemyId;
}

// Health can rise as well as fall, so the phase can go back. 300 of 1000 gives 0.3, phase 3; a
// ratio of exactly 0.1 matches no branch and keeps the present phase. Entry effects run only on a
// change, so a drop from 0.55 to 0.08 within one frame goes from 2 to 4 without the phase 3 buffs.
void QueenAI::evaluatePhase(const HeroBaseVO& record) {
    if (record.limitHP <= 0) return;
    float r = static_cast<float>(record.valueHP) / static_cast<float>(record.limitHP);
    int32_t phase = currentPharse;
    if (r > 0.8f)
        phase = 1;
    else if (r > 0.5f)
        phase = 2;
    else if (r > 0.1f)
        phase = 3;
    else if (r < 0.1f)
        phase = 4;
    if (phase == currentPharse) return;
    currentPharse = phase;
    if (phase == 3) enterPhase3();
    if (phase == 4) {
        if (Halo* h = halo.get(); h && !h->enabled()) h->setEnabled(true);
        // A negative value means no countdown is running; the test keeps a return to phase 4 from
        // restarting one.
        if (pharse4ExplosionTime < 0) pharse4ExplosionTime = kBlastTime;
    }
}

void QueenAI::start() {
    halo = gameObject().getComponentInChildren<Halo>(true);
    bossframe::start(*this, true);
}

void QueenAI::update() {
    BossTurn t;
    if (!bossframe::begin(*this, t, "4")) return;
    posture();
    evaluatePhase(*t.record);
    // Placed before prepare(), so frames in which she may not act still count. The phase is not
    // tested here: healing out of phase 4 does not stop the blast.
    if (pharse4ExplosionTime > 0) {
        pharse4ExplosionTime -= Time::deltaTime();
        if (pharse4ExplosionTime <= 0) {
            pharse4ExplosionTime = -1;
            BattleCache::player.valueHP = 0;
            CommonParticleUtil::produceBigExplosionParticle(&transform(),
                                                            PlayerSelectController::player.get(), enemyId, 4);
        }
    }
    if (!bossframe::prepare(*this, t)) return;
    if (bossframe::cycleDue(*this)) {
        switch (bossframe::cycleStep(*this)) {
        case 2:
            if (currentPharse == 2) checkLittleDragon();
            t.animator->play("Claw Attack", 0, 0);
            break;
        case 5: {
            t.animator->play("Flame Attack", 0, 0);
            auto* jump = gameObject().addComponent<JumpStuning>();
            jump->targetTransform = &transform();
            jump->enemyId = enemyId;
            break;
        }
        default:
            // Unlike steps 2 and 5, a false result here ends the frame before she moves.
            if (!bossframe::basicInReach(*this, t)) return;
        }
    }
    bossframe::move(*this, t);
}

void QueenAI::onTriggerEnter(Collider& other) {
    bossframe::contact(*this, other);
}
void QueenAI::onTriggerStay(Collider& other) {
    bossframe::contact(*this, other);
}
void QueenAI::onParticleCollision(GameObject& other) {
    bossframe::particle(*this, other);
}

void QueenAI::onDestroy() {
    bossframe::removed(*this, "4");
}

} // namespace vh
