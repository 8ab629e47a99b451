#pragma once
// Advances every enabled animator once per frame, after update.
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

private:
    Engine& engine_;
    std::vector<Animator*> animators_;
};

} // namespace vh
