#include "platform/AnimationSystem.h"

#include "platform/Animator.h"
#include "platform/Engine.h"

#include <algorithm>

namespace vh {

void AnimationSystem::advance(float dt) {
    // Advancing runs no game code, so the list cannot change under the loop; the guard still keeps a
    // faulty controller from ending the frame.
    for (Animator* a : animators_)
        if (a->isActiveAndEnabled()) engine_.guarded(a, "animate", [&] { a->advance(dt); });
}

void AnimationSystem::add(Animator& a) {
    if (std::find(animators_.begin(), animators_.end(), &a) == animators_.end()) animators_.push_back(&a);
}

void AnimationSystem::remove(Animator& a) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), &a), animators_.end());
}

} // namespace vh
