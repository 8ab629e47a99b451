/*
 * Runs a state machine over a shared, read-only AnimatorController. Play and cross-fade calls and
 * fired transitions switch state through enterState, while each advance moves the normalised time,
 * tests transitions and then follows finished one-shots. The current and fading states are raw
 * pointers into the controller, and parameter values are matched to it by index, so reset has to
 * run whenever the controller changes. Misuse from game code is logged once per key and otherwise
 * ignored.
 */
#include "platform/Animator.h"

#include "platform/AnimationSystem.h"
#include "platform/Engine.h"
#include "platform/Resources.h"

#include <cmath>

namespace vh {

// Only the settings and the controller pointer are copied; reset derives the rest. The set of
// logged warnings starts empty, so a copy reports its own problems again.
Animator::Animator(const Animator& other)
    : Behaviour(other), controllerPath(other.controllerPath), speed(other.speed),
      controller_(other.controller_) {
    reset();
}

// A null controller is accepted: reset then leaves no current state and advance does nothing.
// controllerPath is left as it was.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    reset();
}

// Overwrites every pointer into the controller and rebuilds values_ with one entry per parameter
// in the controller's order, which is what lets one index serve both lists.
void Animator::reset() {
    current_ = controller_ ? controller_->state(controller_->defaultState) : nullptr;
    time_ = 0;
    fadeFrom_ = nullptr;
    fadeElapsed_ = fadeDuration_ = 0;
    values_.clear();
    // Triggers start unset whatever their defaultValue says; only a bool takes its default.
    if (controller_)
        for (const AnimatorParameter& p : controller_->parameters)
            values_.push_back(p.kind == ParameterKind::Bool && p.defaultValue ? 1 : 0);
}

void Animator::awake() {
    // A controller already set by setController or by copying wins over the path.
    if (controller_ || controllerPath.empty()) return;
    controller_ = gameObject().engine().resources().animatorController(controllerPath);
    if (!controller_) warnOnce("controller", "animator controller \"" + controllerPath + "\" not found");
    reset();
}

void Animator::onEnable() {
    gameObject().engine().animation().add(*this);
}
void Animator::onDisable() {
    gameObject().engine().animation().remove(*this);
}

// Const, with a mutable set behind it, because the getters warn too. The key decides what counts
// as the same problem: a controller that was not found and a later play without one share
// "controller", so only the first is logged.
void Animator::warnOnce(const std::string& key, const std::string& text) const {
    if (!warned_.insert(key).second) return;
    std::string who = hasOwner() ? "Animator on \"" + gameObject().name() + "\": " : "Animator: ";
    Debug::logWarning(who + text);
}

// Returns 0 for a usable layer and -1 for any other. The -1 a caller passes in is therefore valid,
// while the -1 handed back means refusal.
int Animator::layerOrWarn(int layer, const char* what) {
    if (layer == 0 || layer == -1) return 0;
    warnOnce(std::string("layer:") + std::to_string(layer),
             std::string(what) + " on layer " + std::to_string(layer) + ": only layer 0 exists");
    return -1;
}

void Animator::enterState(const AnimatorState& state, float normalizedTime, float fadeSeconds) {
    // Has to read current_ before it is replaced below. A fade still running is cut short: if A is
    // fading into B and C is entered with a fade, B becomes the fading state and A is dropped.
    fadeFrom_ = fadeSeconds > 0 && current_ ? current_ : nullptr;
    fadeElapsed_ = 0;
    fadeDuration_ = fadeFrom_ ? fadeSeconds : 0;
    current_ = &state;
    time_ = normalizedTime;
}

void Animator::play(const std::string& state, int layer, float normalizedTime) {
    // A duration of 0 makes enterState clear the fading state, so the switch is immediate.
    crossFade(state, 0, layer, normalizedTime);
}

void Animator::crossFade(const std::string& state, float duration, int layer, float normalizedTime) {
    if (layerOrWarn(layer, "play") < 0) return;
    if (!controller_) {
        warnOnce("controller", "no controller to play \"" + state + "\"");
        return;
    }
    const AnimatorState* s = controller_->state(state);
    if (!s) {
        warnOnce("state:" + state, "state \"" + state + "\" does not exist");
        return;
    }
    // Written as a negation so that NaN is treated like a negative time. Asking for the state that
    // is already current returns early and leaves its time and any running fade alone.
    if (!(normalizedTime >= 0)) {
        if (s == current_) return;
        normalizedTime = 0;
    }
    enterState(*s, normalizedTime, duration);
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    // Without a current state the result is a default info with an empty name and zero length.
    if ((layer != 0 && layer != -1) || !current_) return {};
    return {current_->name, time_, current_->length, current_->loop};
}

AnimatorTransitionInfo Animator::transitionInfo(int layer) const {
    if ((layer != 0 && layer != -1) || !fadeFrom_ || !current_) return {};
    // With 0.1 s elapsed of a 0.4 s fade, progress is 0.25.
    return {true, fadeFrom_->name, current_->name, fadeDuration_ > 0 ? fadeElapsed_ / fadeDuration_ : 1};
}

bool Animator::hasState(const std::string& state) const {
    return controller_ && controller_->state(state);
}

// The index returned is valid in both the controller's parameters and values_; -1 means the
// problem was logged and the caller must not touch values_.
int Animator::parameterOrWarn(const std::string& name, ParameterKind kind) const {
    if (!controller_) {
        warnOnce("controller", "no controller for parameter \"" + name + "\"");
        return -1;
    }
    int i = controller_->parameterIndex(name);
    if (i < 0) {
        warnOnce("parameter:" + name, "parameter \"" + name + "\" does not exist");
        return -1;
    }
    if (controller_->parameters[static_cast<size_t>(i)].kind != kind) {
        warnOnce("kind:" + name,
                 "parameter \"" + name + "\" is a " +
                     (kind == ParameterKind::Bool ? "trigger, not a bool" : "bool, not a trigger"));
        return -1;
    }
    return i;
}

void Animator::setBool(const std::string& name, bool value) {
    int i = parameterOrWarn(name, ParameterKind::Bool);
    if (i >= 0) values_[static_cast<size_t>(i)] = value ? 1 : 0;
}

bool Animator::getBool(const std::string& name) const {
    int i = parameterOrWarn(name, ParameterKind::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)];
}

void Animator::setTrigger(const std::string& name) {
    int i = parameterOrWarn(name, ParameterKind::Trigger);
    if (i >= 0) values_[static_cast<size_t>(i)] = 1;
}

void Animator::resetTrigger(const std::string& name) {
    int i = parameterOrWarn(name, ParameterKind::Trigger);
    if (i >= 0) values_[static_cast<size_t>(i)] = 0;
}

bool Animator::isTriggerSet(const std::string& name) const {
    int i = parameterOrWarn(name, ParameterKind::Trigger);
    return i >= 0 && values_[static_cast<size_t>(i)];
}

// A transition without conditions holds at all times, leaving only its exit time to delay it. For
// a trigger the condition's value is not looked at.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        int i = controller_->parameterIndex(c.parameter);
        if (i < 0) return false;
        bool set = values_[static_cast<size_t>(i)] != 0;
        if (controller_->parameters[static_cast<size_t>(i)].kind == ParameterKind::Trigger ? !set
                                                                                           : set != c.value)
            return false;
    }
    return true;
}

bool Animator::exitTimeReached(const AnimatorTransition& t, float before) const {
    if (t.exitTime < 0) return true;
    // One-shots, and exit times of 1 or more, compare the total time played. For a looping state
    // with exit time 0.5, going from 0.4 to 1.2 ends at fraction 0.2, below the exit point, but
    // floor(0.7) = 0 exceeds floor(-0.1) = -1, so the crossing is still noticed.
    if (!current_->loop || t.exitTime >= 1) return time_ >= t.exitTime;
    // A looping state offers the exit once per loop: from the exit point to the end of that loop, and
    // also when one advance steps over the exit point into the next loop.
    return time_ - std::floor(time_) >= t.exitTime ||
           std::floor(time_ - t.exitTime) > std::floor(before - t.exitTime);
}

bool Animator::evaluateTransitions(float before) {
    // Pass 0 looks at any-state transitions only, pass 1 only at those leaving the current state.
    for (int pass = 0; pass < 2; ++pass) {
        bool anyPass = pass == 0;
        for (const AnimatorTransition& t : controller_->transitions) {
            if (t.fromAnyState() != anyPass) continue;
            if (!anyPass && t.from != current_->name) continue;
            if (anyPass && t.to == current_->name && !t.canTransitionToSelf) continue;
            if (!conditionsHold(t) || !exitTimeReached(t, before)) continue;
            const AnimatorState* target = controller_->state(t.to);
            if (!target) continue;
            // Triggers are cleared only once the transition is certain to fire. One that was
            // tested but did not lead to a switch stays set for later advances.
            for (const AnimatorCondition& c : t.conditions) {
                int i = controller_->parameterIndex(c.parameter);
                if (controller_->parameters[static_cast<size_t>(i)].kind == ParameterKind::Trigger)
                    values_[static_cast<size_t>(i)] = 0;
            }
            enterState(*target, 0, t.duration);
            return true;
        }
    }
    return false;
}

void Animator::advance(float dt) {
    if (!current_) return;
    float step = dt * speed;
    // The fade uses the same scaled step as the state, so at speed 2 a 0.2 s fade takes 0.1 s of
    // frame time.
    if (fadeFrom_) {
        fadeElapsed_ += step;
        if (fadeElapsed_ >= fadeDuration_) fadeFrom_ = nullptr;
    }
    float before = time_;
    // Seconds become normalised time: a 0.1 s step in a 0.8 s state adds 0.125.
    time_ += step / current_->length;
    // A fired transition ends the advance, so it takes precedence over the follow-up of a one-shot
    // that finished in the same step.
    if (evaluateTransitions(before)) return;
    // A chain of short one-shots may all finish within one long step; the bound only stops a data
    // loop of follow-ups from spinning on an absurd step.
    for (int hops = 0; hops < 1000 && !current_->loop && !current_->next.empty() && time_ >= 1; ++hops) {
        const AnimatorState* next = controller_->state(current_->next);
        if (!next) break;
        // Carried over in seconds because the two lengths may differ: time 1.25 in a 0.8 s state
        // leaves 0.2 s, which is 0.5 of a 0.4 s follow-up. It must be computed before enterState
        // replaces current_.
        float overshoot = (time_ - 1) * current_->length;
        enterState(*next, overshoot / next->length, 0);
    }
}

} // namespace vh
