/*
 * Runs a boss on the shared bossframe templates with a phase, taken from its health, that changes
 * reach and attacks. The phase is evaluated between begin and prepare, so a change already governs
 * the attack and the walk of the same frame.
 */
#include "enemies/BlackWitcherAI.h"

#include "effects/CommonParticleUtil.h"
#include "enemies/BossFrame.h"

namespace vh {

namespace {
constexpr const char* kYellowFireBall = "Magic fire pro yellow";
constexpr float kPhase2Range = 80;
} // namespace

void BlackWitcherAI::evaluatePhase(const HeroBaseVO& record) {
    // Phase 2 is final, so healing does not undo it; a limit of zero would break the division
    // below.
    if (currentPharse == 2 || record.limitHP <= 0) return;
    float r = static_cast<float>(record.valueHP) / static_cast<float>(record.limitHP);
    // Exactly half, such as 50 of 100, already gives phase 2.
    currentPharse = r > 0.5f ? 1 : 2;
    // Compared with a squared distance, so 80 reaches about 8.9 units.
    if (currentPharse == 2) range = kPhase2Range;
}

void BlackWitcherAI::start() {
    if (!bossframe::start(*this, true)) return;
    currentPharse = 1;
    // The record exists once bossframe::start has returned true. Evaluating earlier would let that
    // call overwrite the phase 2 range.
    evaluatePhase(*BossCommon::record(enemyId));
}

void BlackWitcherAI::update() {
    BossTurn t;
    if (!bossframe::begin(*this, t, "1-1")) return;
    evaluatePhase(*t.record);
    if (!bossframe::prepare(*this, t)) return;
    if (bossframe::cycleDue(*this)) {
        switch (bossframe::cycleStep(*this)) {
        case 2:
            t.animator->play("Claw Attack", 0, 0);
            // A summon takes the place of the fireball; with both 42 and 41 alive the list is
            // empty and the fireball follows.
            if (currentPharse == 2 && !BossCommon::summonMissing({42, 41}, transform(), false).empty()) break;
            if (currentPharse == 2)
                CommonParticleUtil::produceFireBallRotatorParticle(&transform(), t.target, enemyId);
            else
                CommonParticleUtil::produceFireBallParticle(&transform(), t.target, enemyId, kYellowFireBall,
                                                            8);
            break;
        case 5:
            t.animator->play("Flame Attack", 0, 0);
            CommonParticleUtil::produceFireBallRotatorParticle(&transform(), t.target, enemyId);
            break;
        default: {
            // Kept because basicInReach also returns true when the target is out of reach.
            bool inReach = t.d2 <= range;
            if (!bossframe::basicInReach(*this, t)) return;
            if (inReach && currentPharse == 2)
                CommonParticleUtil::produceFireBallParticle(&transform(), t.target, enemyId, kYellowFireBall,
                                                            8);
        }
        }
    }
    bossframe::move(*this, t);
}

void BlackWitcherAI::onTriggerEnter(Collider& other) {
    bossframe::contact(*this, other);
}
void BlackWitcherAI::onTriggerStay(Collider& other) {
    bossframe::contact(*this, other);
}
void BlackWitcherAI::onParticleCollision(GameObject& other) {
    bossframe::particle(*this, other);
}

void BlackWitcherAI::onDestroy() {
    bossframe::removed(*this, "1-1");
}

} // namespace vh
