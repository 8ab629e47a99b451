/*
 * Sets the weapon trail's emission anew in each update that finds a hero and a trail, so it
 * follows the animator with nothing remembered between frames.
 */
#include "effects/SwordTrail.h"

#include "content/PlayerSelectController.h"
#include "platform/Animator.h"
#include "platform/WeaponTrail.h"

namespace vh {

void SwordTrail::update() {
    Transform* hero = PlayerSelectController::player.get();
    WeaponTrail* t = trail.get();
    if (!hero || !t || PlayerSelectController::roleId == 3) return;
    const Animator* animator = hero->gameObject().getComponent<Animator>();
    bool swinging = false;
    if (animator) {
        AnimatorStateInfo state = animator->getCurrentAnimatorStateInfo(0);
        // A finished swing that is still the current state has passed 1, which stops the trail.
        swinging = state.isName(kSwingState) && state.normalizedTime <= 1;
    }
    t->emit = swinging;
}

} // namespace vh
