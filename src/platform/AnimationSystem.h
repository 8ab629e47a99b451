#pragma once
// Advances every enabled animator once per frame, in the animate phase after update. Animators join in
// onEnable and leave in onDisable (which destruction also calls), so the list holds only live ones.
#include <cstddef>
#include <vector>

namespace vh {

class Engine;
class Animator;

class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine_(engine) {}
    void advance(float dt);
    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t count() const { return animators_.size(); }

private:
    Engine& engine_;
    std::vector<Animator*> animators_;
};

} // namespace vh
