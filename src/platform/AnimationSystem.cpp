#include "platform/AnimationSystem.h"

#include <algorithm>

namespace vh {

void AnimationSystem::advance(float) { (void)engine_; }
void AnimationSystem::add(Animator& a) { animators_.push_back(&a); }
void AnimationSystem::remove(Animator& a) {
    animators_.erase(std::remove(animators_.begin(), animators_.end(), &a), animators_.end());
}

} // namespace vh
