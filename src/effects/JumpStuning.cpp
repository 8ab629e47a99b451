/*
 * Counts expireTime down once, then spawns the crush effects and a separate wave object whose
 * JumpStuningTouch handles the contacts.
 */
#include "effects/JumpStuning.h"

#include "effects/CommonParticleUtil.h"
#include "effects/JumpStuningTouch.h"
#include "platform/BoxCollider.h"
#include "platform/Time.h"

#include <string>

namespace vh {

void JumpStuning::update() {
    if (expireTime > 0) expireTime -= Time::deltaTime();
    // kDone is below zero too, so without this second test the crush would repeat every frame
    // until the delayed destroy.
    if (expireTime > 0 || expireTime == kDone) return;
    expireTime = kDone;
    if (Transform* carrier = targetTransform.get()) crush(*carrier);
    Object::destroy(this, kShockwaveTime);
}

void JumpStuning::crush(Transform& carrier) {
    CommonParticleUtil::produceCrushParticle(&carrier, enemyId, 0.5f);
    CommonParticleUtil::produceDiffusionFireParticle(&carrier, "Magic fire 3", enemyId, 3);
    GameObject* wave = GameObject::create("JumpStunning_" + std::to_string(enemyId));
    wave->transform().setPosition(carrier.position());
    // JumpStuningTouch pushes away from this parent's position and pushes nobody without one.
    wave->transform().setParent(carrier.parent());
    auto* box = wave->addComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {10, 2, 10};
    // With a height of 2, this centre makes the box span 0 to 2 above the wave's origin.
    box->center = {0, 1, 0};
    wave->addComponent<JumpStuningTouch>()->fromId = enemyId;
    Object::destroy(wave, kShockwaveTime);
}

} // namespace vh
