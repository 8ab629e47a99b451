/*
 * Runs a leap and its cooldown on two timers, each switched off by the value kIdle. While
 * active_time runs, the object moves away from fromTr, and the first frame of the leap leaves an
 * illusion behind; when it ends, stepBack_cd starts. isIllusion links the two, held from that
 * first frame until the cooldown is over.
 */
#include "effects/StepBack.h"

#include "content/EnemyTextModuleCache.h"
#include "effects/AutoAttackEnemyTrick.h"
#include "platform/Animator.h"
#include "platform/BoxCollider.h"
#include "platform/Collider.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"
#include "state/BattleCache.h"

namespace vh {

void StepBack::update() {
    float dt = Time::deltaTime();
    if (stepBack_cd != kIdle) {
        stepBack_cd -= dt;
        if (stepBack_cd <= 0) {
            stepBack_cd = kIdle;
            // Cleared here and not at the end of the leap, so a leap begun during the cooldown
            // leaves no second illusion.
            isIllusion = false;
        }
    }
    if (active_time == kIdle) return;
    active_time -= dt;
    if (!isIllusion) {
        isIllusion = true;
        leaveIllusion();
    }
    if (active_time <= 0) {
        // Dropping the reference also stops the movement below in this same frame.
        fromTr.reset();
        active_time = kIdle;
        stepBack_cd = 6;
    }
    if (Transform* from = fromTr.get()) {
        Vector3 away = transform().position() - from->position();
        // Keeps the leap level, and normalizing afterwards makes its speed independent of the
        // distance.
        away.y = 0;
        transform().setPosition(transform().position() + Vec3::normalized(away) * kLeapSpeed * dt);
    }
}

void StepBack::leaveIllusion() {
    const HeroBaseVO* record = BattleCache::enemiesDic.find(enemyId);
    if (!record) return;
    const GameObject* model = EnemyTextModuleCache::getEnemyModuleById(record->animator);
    if (!model) return;
    GameObject* illusion = Object::instantiate(*model);
    illusion->setName("Commander_Illusion");
    illusion->transform().setLocalRotation(transform().localRotation());
    Vector3 at = transform().position();
    illusion->transform().setPosition({at.x, 0.2f, at.z});
    // It is not to be hit, and only its reach senses who comes near: every report from the model's
    // own colliders would also run its strike cooldown down. It shows as a pale copy.
    for (Collider* c : illusion->getComponentsInChildren<Collider>(true))
        c->setEnabled(false);
    if (auto* skin = illusion->getComponentInChildren<SkinnedMeshRenderer>())
        skin->material.setTexture("_MainTex", nullptr);
    // Added after the loop above has disabled the model's colliders, so this one stays enabled.
    auto* reach = illusion->addComponent<BoxCollider>();
    reach->isTrigger = true;
    reach->size = {2.5f, 3, 3.5f};
    // Shifted forward: with a depth of 3.5 the box reaches 2.55 ahead and 0.95 behind.
    reach->center = {0, 1.5f, 0.8f};
    auto* trick = illusion->addComponent<AutoAttackEnemyTrick>();
    trick->expireTime = kIllusionTime;
    trick->enemyId = enemyId;
    trick->illusionAni = illusion->getComponent<Animator>();
    illusion->transform().setParent(transform().parent());
}

} // namespace vh
