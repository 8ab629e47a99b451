#pragma once
// Plays the states of an animator controller on layer 0. Normalised time 1.0 is one full play; a
// looping state keeps counting (1.5 is halfway through its second loop), and so does a one-shot
// state that stays after its end. A one-shot with a follow-up switches to it on reaching 1 and
// carries the overshoot over.
//
// `play` and `crossFade` take effect at once: the state read right after them is the new one, at the
// given time. A cross-fade (or a transition with a duration) makes its target the current state at
// once as well; the state it leaves is only kept as the fading-out pose (transitionInfo) for drawing.
//
// Each advance, after moving the time on: the first transition whose conditions and exit time hold
// fires (any-state transitions are tried before those from the current state, each in data order),
// consuming the triggers it tested, and starts its target from 0; otherwise a finished one-shot goes to
// its follow-up. At most one transition fires per advance. An any-state transition never re-enters the
// current state unless it may transition to itself; a state's own transition to itself always may.
#include "platform/AnimatorController.h"
#include "platform/GameObject.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vh {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool isName(const std::string& n) const { return name == n; }
};

struct AnimatorTransitionInfo {
    bool active = false;
    std::string from;   // the state fading out
    std::string to;     // the current state
    float progress = 0; // 0..1 of the fade
};

class Animator final : public Behaviour {
    VH_COMPONENT(Animator)
public:
    Animator() = default;
    // A copy shares the controller and settings and starts in the default state, as a new instance.
    Animator(const Animator& other);

    // Resource path of the controller (data field "controller").
    std::string controllerPath;
    // Playback speed multiplier.
    float speed = 1;

    const AnimatorController* controller() const { return controller_.get(); }
    // Sets the controller and resets to its default state, parameter defaults and no triggers.
    void setController(std::shared_ptr<const AnimatorController> controller);

    // Plays `state` on `layer` from `normalizedTime` (negative: keep the current time if it is already
    // the current state, else from 0). Only layer 0 exists; -1 means it too. An unknown state or layer
    // is logged and changes nothing.
    void play(const std::string& state, int layer = 0, float normalizedTime = -1);
    // As play, fading from the current state over `duration` seconds.
    void crossFade(const std::string& state, float duration, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorTransitionInfo transitionInfo(int layer = 0) const;
    bool isInTransition(int layer = 0) const { return transitionInfo(layer).active; }
    bool hasState(const std::string& state) const;

    // Unknown parameters, or one of the other kind, are logged once per name and ignored.
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;

    // Called by the animation system once per frame, after update.
    void advance(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void reset();
    void enterState(const AnimatorState& state, float normalizedTime, float fadeSeconds);
    bool evaluateTransitions(float before);
    bool conditionsHold(const AnimatorTransition& t) const;
    bool exitTimeReached(const AnimatorTransition& t, float before) const;
    int layerOrWarn(int layer, const char* what);
    int parameterOrWarn(const std::string& name, ParameterKind kind) const;
    void warnOnce(const std::string& key, const std::string& text) const;

    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* current_ = nullptr; // inside controller_
    float time_ = 0;                         // normalised
    std::vector<char> values_;               // by parameter index: bool value or trigger set
    const AnimatorState* fadeFrom_ = nullptr;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    mutable std::set<std::string> warned_;
};

} // namespace vh
