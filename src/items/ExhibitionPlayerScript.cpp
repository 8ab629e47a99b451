/*
 * Dresses the display figure, enlarges it and starts its attack, which show can then replay. start
 * fills the static animator that show reads, so show does nothing while that reference is empty.
 */
#include "items/ExhibitionPlayerScript.h"

#include "items/WeaponAssemblyUtil.h"
#include "platform/StaticReset.h"

namespace vh {

Ref<Animator> ExhibitionPlayerScript::animator;
VH_RESET_STATICS(ExhibitionPlayerScript::animator);

void ExhibitionPlayerScript::start() {
    animator = getComponent<Animator>();
    WeaponAssemblyUtil::exhibition(swordObject.get(), sheildObject.get(), 1, 1, {-0.3f, 0, -0.5f});
    WeaponAssemblyUtil::exhibition(swordObject.get(), sheildObject.get(), 6, 2, {0, 0, 0});
    transform().setLocalScale({1.5f, 1.5f, 1.5f});
    if (Animator* a = animator.get()) a->play(kAttackState, 0, 0);
}

void ExhibitionPlayerScript::show() {
    Animator* a = animator.get();
    if (!a) return;
    AnimatorStateInfo state = a->getCurrentAnimatorStateInfo(0);
    // A normalizedTime up to 1 means the first pass is still running.
    if (state.isName(kAttackState) && state.normalizedTime <= 1) return;
    a->play(kAttackState, 0, 0);
}

} // namespace vh
