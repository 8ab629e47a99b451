#pragma once
// Plays the states of an animator controller on layer 0. Normalised time 1.0 is one full play; a
// state that stays after its end keeps counting past 1.
#include "platform/AnimatorController.h"
#include "platform/GameObject.h"

#include <map>
#include <string>

namespace vh {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool isName(const std::string& n) const { return name == n; }
};

class Animator final : public Behaviour {
    VH_COMPONENT(Animator)
public:
    // Resource path of the controller (data field "controller").
    std::string controllerPath;
    // Playback speed multiplier.
    float speed = 1;

    const AnimatorController* controller() const;
    void setController(std::shared_ptr<const AnimatorController> controller);

    // Plays `state` on `layer` from `normalizedTime` (negative: keep the current time if it is already
    // the current state, else from 0).
    void play(const std::string& state, int layer = 0, float normalizedTime = -1);
    void crossFade(const std::string& state, float duration, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer = 0) const;
    bool hasState(const std::string& state) const;

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);

    // Called by the animation system once per frame, after update.
    void advance(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void enterState(const std::string& name, float normalizedTime);
    void evaluateTransitions();

    std::shared_ptr<const AnimatorController> controller_;
    std::string current_;
    float time_ = 0; // normalised
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
};

} // namespace vh
