#pragma once
// An animator controller as data: states with their lengths, looping or one-shot with a follow-up,
// bool and trigger parameters, and transitions from a state or from any state.
#include "platform/JsonUtility.h"

#include <memory>
#include <string>
#include <vector>

namespace vh {

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds for one full play (normalised time 1)
    bool loop = false;
    std::string next;  // for a one-shot state: where it goes when it ends; empty = it stays
};

enum class ParameterKind { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    std::string parameter;
    // For bools: the value the parameter must have; triggers need only be set (and are consumed).
    bool value = true;
};

struct AnimatorTransition {
    std::string from; // a state name, or "Any" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Only once the source state has played this far (normalised); negative = at any time.
    float exitTime = -1;
    float duration = 0; // cross-fade seconds
    bool canTransitionToSelf = false;
};

struct AnimatorController {
    std::string path;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* state(const std::string& name) const;
    const AnimatorParameter* parameter(const std::string& name) const;

    // Reads a controller from its JSON form; none, with a message, when it is malformed.
    static std::shared_ptr<const AnimatorController> fromJson(const Json& json, const std::string& path,
                                                              std::string* error);
};

} // namespace vh
