/*
 * Connects an enemy's callbacks to the shared enemy_frame and EnemyCommon rules, which work on
 * this object's own fields. Contacts and spell particles both build their hit target with stepping
 * back switched on.
 */
#include "enemies/CommanderAI.h"

#include "enemies/EnemyFrame.h"
#include "platform/Collider.h"

namespace vh {

void CommanderAI::start() {
    enemy_frame::start(*this, /*reachFromColliders=*/true);
}

void CommanderAI::update() {
    enemy_frame::update(
        *this, removalScheduled_,
        [this](const HeroBaseVO& record) { EnemyCommon::payKill(transform(), record.level, true, "1000-1"); },
        [](const std::string&) {});
}

void CommanderAI::hitByContact(Collider& other) {
    EnemyCommon::takeContactHit(enemy_frame::hitTarget(*this, /*stepsBack=*/true), other.gameObject());
}
void CommanderAI::onTriggerEnter(Collider& other) {
    hitByContact(other);
}
// Stay matters as well as enter, because a weapon already touching when its swing begins causes no
// new enter; the damage markers limit the repeats.
void CommanderAI::onTriggerStay(Collider& other) {
    hitByContact(other);
}

void CommanderAI::onParticleCollision(GameObject& other) {
    EnemyCommon::takeSpellHit(enemy_frame::hitTarget(*this, /*stepsBack=*/true), other);
}

void CommanderAI::onGUI(Gui& gui) {
    const HeroBaseVO* record = BattleCache::enemiesDic.find(enemyId);
    // The record can leave the cache before the object goes.
    if (!record) return;
    EnemyCommon::drawFloatingLabel(gui, transform(), *record, width, textureHP, textureHPFrame, healthBar,
                                   healthFrame, nameText);
}

} // namespace vh
