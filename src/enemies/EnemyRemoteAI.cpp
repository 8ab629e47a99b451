/*
 * Runs a ranged fighter on the shared enemy frame. The frame decides when to chase and attack;
 * this code adds a projectile to each attack that starts, and pays the ordinary rewards at death.
 */
#include "enemies/EnemyRemoteAI.h"

#include "effects/CommonParticleUtil.h"
#include "enemies/EnemyFrame.h"
#include "platform/Collider.h"

namespace vh {

// Its reach is its own long range, not its hit boxes.
void EnemyRemoteAI::start() {
    // The range field therefore stays at 100, and since inReach compares squared distance, the
    // fighter stops and attacks from 10 units away.
    enemy_frame::start(*this, /*reachFromColliders=*/false);
}

void EnemyRemoteAI::update() {
    enemy_frame::update(
        *this, removalScheduled_,
        // No producer makes ranged elites: always the ordinary rewards.
        [this](const HeroBaseVO& record) { EnemyCommon::payKill(transform(), record.level, false, nullptr); },
        [this](const std::string& state) {
            // Step 1 gives 1.5, steps 2 and 5 give 2.5. A basic attack skipped by a flinch never
            // gets here, so it throws nothing.
            const float flight = state == EnemyCommon::kBasicAttack ? 1.5f : 2.5f;
            CommonParticleUtil::produceRemoteEnemyAttackParticle(&transform(), enemyId, flight);
        });
}

void EnemyRemoteAI::hitByContact(Collider& other) {
    EnemyCommon::takeContactHit(enemy_frame::hitTarget(*this, false), other.gameObject());
}
void EnemyRemoteAI::onTriggerEnter(Collider& other) {
    hitByContact(other);
}
void EnemyRemoteAI::onTriggerStay(Collider& other) {
    hitByContact(other);
}

void EnemyRemoteAI::onParticleCollision(GameObject& other) {
    EnemyCommon::takeSpellHit(enemy_frame::hitTarget(*this, false), other);
}

void EnemyRemoteAI::onGUI(Gui& gui) {
    const HeroBaseVO* record = BattleCache::enemiesDic.find(enemyId);
    if (!record) return;
    EnemyCommon::drawFloatingLabel(gui, transform(), *record, width, textureHP, textureHPFrame, healthBar,
                                   healthFrame, nameText);
}

} // namespace vh
