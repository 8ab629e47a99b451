#pragma once
// An animator controller as data: states with their lengths, looping or one-shot with a follow-up,
// bool and trigger parameters, and transitions from a state or from any state.
//
// JSON form (one controller per file; unknown keys are ignored):
//
//   {
//     "defaultState": "Idle",                      optional; the first state when absent
//     "states": [
//       {"name": "Idle", "length": 1.2, "loop": true},
//       {"name": "Basic Attack", "length": 0.8, "next": "Idle"},   one-shot, then Idle
//       {"name": "Die", "length": 1.5}                             one-shot that stays
//     ],
//     "parameters": [
//       {"name": "Walk", "type": "bool", "default": false},
//       {"name": "Hit", "type": "trigger"}
//     ],
//     "transitions": [
//       {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "value": true}],
//        "duration": 0.1},
//       {"from": "Any", "to": "Die", "conditions": [{"parameter": "Die"}]},
//       {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "value": false}],
//        "exitTime": 0.5, "canTransitionToSelf": false}
//     ]
//   }
//
// "length" is in seconds (> 0), "loop" defaults to false, "next" names a state and is only allowed on a
// one-shot. A parameter's "type" is "bool" (default) or "trigger"; "default" applies to bools. A
// condition's "value" (default true) is what a bool must be; a trigger condition only asks that the
// trigger is set. "from" is a state name or "Any"; "exitTime" (normalised, default none) and
// "duration" (cross-fade seconds, default 0) are optional; "canTransitionToSelf" defaults to false, so
// an any-state transition does not restart its own target while the condition holds.
#include "platform/JsonUtility.h"

#include <memory>
#include <string>
#include <vector>

namespace vh {

struct AnimatorState {
    std::string name;
    float length = 1; // seconds for one full play (normalised time 1)
    bool loop = false;
    std::string next; // for a one-shot state: where it goes when it ends; empty = it stays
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
    static constexpr const char* kAnyState = "Any";

    std::string from; // a state name, or "Any" for any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Only once the source state has played this far (normalised); negative = at any time.
    float exitTime = -1;
    float duration = 0; // cross-fade seconds
    bool canTransitionToSelf = false;

    bool fromAnyState() const { return from == kAnyState; }
};

struct AnimatorController {
    std::string path;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* state(const std::string& name) const;
    const AnimatorParameter* parameter(const std::string& name) const;
    // Index into `parameters`, or -1.
    int parameterIndex(const std::string& name) const;

    // Reads a controller from its JSON form; none, with a message naming the path and the offending
    // entry, when it is malformed.
    static std::shared_ptr<const AnimatorController> fromJson(const Json& json, const std::string& path,
                                                              std::string* error);
};

} // namespace vh
