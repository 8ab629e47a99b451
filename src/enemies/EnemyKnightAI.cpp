/*
 * Binds a melee fighter to the shared enemy frame. The callbacks pass this object's own fields to
 * the frame templates and to EnemyCommon, which read and change them in place.
 */
#include "enemies/EnemyKnightAI.h"

#include "enemies/EnemyFrame.h"
#include "platform/Collider.h"

namespace vh {

void EnemyKnightAI::start() {
    enemy_frame::start(*this, /*reachFromColliders=*/true);
}

void EnemyKnightAI::update() {
    enemy_frame::update(
        *this, removalScheduled_,
        [this](const HeroBaseVO& record) {
            // Runs once per fighter, because the frame sets isExped before it calls this. The book
            // code goes along with isElite for ordinary knights too.
            EnemyCommon::payKill(transform(), record.level, isElite, "1000-2");
        },
        [](const std::string&) {});
}

void EnemyKnightAI::hitByContact(Collider& other) {
    EnemyCommon::takeContactHit(enemy_frame::hitTarget(*this, false), other.gameObject());
}
void EnemyKnightAI::onTriggerEnter(Collider& other) {
    hitByContact(other);
}
void EnemyKnightAI::onTriggerStay(Collider& other) {
    hitByContact(other);
}

void EnemyKnightAI::onParticleCollision(GameObject& other) {
    EnemyCommon::takeSpellHit(enemy_frame::hitTarget(*this, false), other);
}

void EnemyKnightAI::onGUI(Gui& gui) {
    const HeroBaseVO* record = BattleCache::enemiesDic.find(enemyId);
    if (!record) return;
    EnemyCommon::drawFloatingLabel(gui, transform(), *record, width, textureHP, textureHPFrame, healthBar,
                                   healthFrame, nameText);
}

} // namespace vh
