/*
 * Turns controller JSON into checked data and looks up its states and parameters by name. Small
 * typed readers pull out single values and throw BadController with the place of the bad entry,
 * parse assembles the controller in dependency order, and fromJson converts that exception into a
 * null result with a message. Animator relies on what is checked here, such as lengths above zero
 * and names that resolve.
 */
#include "platform/AnimatorController.h"

#include <cmath>
#include <set>
#include <stdexcept>

namespace vh {

// Linear search with an exact match. The pointer refers into the states vector, so it is good only
// while the controller lives and that vector is unchanged; Animator keeps such pointers and holds
// the controller by shared_ptr for that reason.
const AnimatorState* AnimatorController::state(const std::string& name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// The pointer can go stale when parameters grows; parse, which calls this while still filling the
// list, only tests it for null.
const AnimatorParameter* AnimatorController::parameter(const std::string& name) const {
    int i = parameterIndex(name);
    return i < 0 ? nullptr : &parameters[static_cast<size_t>(i)];
}

int AnimatorController::parameterIndex(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Thrown with the location of the bad entry; fromJson turns it into the message.
struct BadController : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An explicit null counts as absent, so "loop": null gives the default instead of a type error.
const Json* member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// An optional string that is absent reads as empty, the same as one written empty. A required one
// must be present but may still be empty, so callers that need a real name check for that
// themselves.
std::string readString(const Json& object, const char* key, const std::string& where, bool required) {
    const Json* v = member(object, key);
    if (!v) {
        if (required) throw BadController(where + ": missing \"" + key + "\"");
        return {};
    }
    if (!v->is_string()) throw BadController(where + ": \"" + key + "\" must be a string");
    return v->get<std::string>();
}

// There is no conversion: 1 or "true" is an error, not true.
bool readBool(const Json& object, const char* key, const std::string& where, bool fallback) {
    const Json* v = member(object, key);
    if (!v) return fallback;
    if (!v->is_boolean()) throw BadController(where + ": \"" + key + "\" must be true or false");
    return v->get<bool>();
}

float readFloat(const Json& object, const char* key, const std::string& where, float fallback) {
    const Json* v = member(object, key);
    if (!v) return fallback;
    if (!v->is_number()) throw BadController(where + ": \"" + key + "\" must be a number");
    double d = v->get<double>();
    // The bound lies well below the largest float, about 3.4e38, so the narrowing below cannot
    // overflow to infinity.
    if (!std::isfinite(d) || std::fabs(d) > 1e30)
        throw BadController(where + ": \"" + key + "\" is out of range");
    return static_cast<float>(d);
}

// Returns a reference to avoid copying the list, so the caller's `empty` has to outlive the use of
// the result.
const Json& readArray(const Json& object, const char* key, const std::string& where, const Json& empty) {
    const Json* v = member(object, key);
    if (!v) return empty;
    if (!v->is_array()) throw BadController(where + ": \"" + key + "\" must be a list");
    return *v;
}

// The index counts from zero: the third state is reported as "states[2]".
std::string entryName(const char* list, size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

void requireObject(const Json& j, const std::string& where) {
    if (!j.is_object()) throw BadController(where + ": expected an object");
}

// States are read first, then the references among them, then parameters, then transitions,
// because each later part is checked against the names gathered earlier. The first bad entry ends
// the parse by exception.
AnimatorController parse(const Json& json) {
    requireObject(json, "controller");
    // Lives for the whole parse because readArray may hand back references to it.
    const Json empty = Json::array();
    AnimatorController c;

    const Json& states = readArray(json, "states", "controller", empty);
    if (states.empty()) throw BadController("controller: no states");
    // Serves twice: to catch duplicates while reading, and afterwards to check follow-ups, the
    // default state and both ends of transitions.
    std::set<std::string> stateNames;
    for (size_t i = 0; i < states.size(); ++i) {
        std::string where = entryName("states", i);
        requireObject(states[i], where);
        AnimatorState s;
        // The name joins the location only after it has been read, so a missing name is reported
        // by index alone and later errors show both.
        s.name = readString(states[i], "name", where, true);
        where += " \"" + s.name + "\"";
        if (s.name.empty()) throw BadController(where + ": empty name");
        // A state with this name could not be told apart from the any-state source. As it can
        // never be in stateNames, "Any" is also refused as a transition target.
        if (s.name == AnimatorTransition::kAnyState)
            throw BadController(where + ": \"Any\" is reserved for any-state transitions");
        if (!stateNames.insert(s.name).second) throw BadController(where + ": duplicate state");
        s.length = readFloat(states[i], "length", where, 1);
        // Animator::advance divides by the length. The test is on the float, so a tiny number that
        // narrows to zero is refused as well.
        if (!(s.length > 0)) throw BadController(where + ": \"length\" must be above 0");
        s.loop = readBool(states[i], "loop", where, false);
        s.next = readString(states[i], "next", where, false);
        // The follow-up is taken on reaching the end, and a looping state never ends.
        if (s.loop && !s.next.empty()) throw BadController(where + ": a looping state has no follow-up");
        c.states.push_back(std::move(s));
    }
    // Needs a pass of its own, after all names are known, so that a state may name one listed
    // after it.
    for (size_t i = 0; i < c.states.size(); ++i)
        if (!c.states[i].next.empty() && !stateNames.count(c.states[i].next))
            throw BadController(entryName("states", i) + " \"" + c.states[i].name + "\": follow-up \"" +
                                c.states[i].next + "\" is not a state");

    c.defaultState = readString(json, "defaultState", "controller", false);
    if (c.defaultState.empty())
        c.defaultState = c.states.front().name;
    else if (!stateNames.count(c.defaultState))
        throw BadController("controller: default state \"" + c.defaultState + "\" is not a state");

    const Json& parameters = readArray(json, "parameters", "controller", empty);
    for (size_t i = 0; i < parameters.size(); ++i) {
        std::string where = entryName("parameters", i);
        requireObject(parameters[i], where);
        AnimatorParameter p;
        p.name = readString(parameters[i], "name", where, true);
        where += " \"" + p.name + "\"";
        if (p.name.empty()) throw BadController(where + ": empty name");
        // Lookup by name stops at the first match, so a second parameter of the same name could
        // never be reached.
        if (c.parameter(p.name)) throw BadController(where + ": duplicate parameter");
        std::string type = readString(parameters[i], "type", where, false);
        if (type.empty() || type == "bool")
            p.kind = ParameterKind::Bool;
        else if (type == "trigger")
            p.kind = ParameterKind::Trigger;
        else
            throw BadController(where + ": unknown type \"" + type + "\" (bool or trigger)");
        p.defaultValue = readBool(parameters[i], "default", where, false);
        // "default" on a trigger must still be a boolean, or the read above throws, but its value
        // is dropped.
        if (p.kind == ParameterKind::Trigger) p.defaultValue = false;
        c.parameters.push_back(std::move(p));
    }

    const Json& transitions = readArray(json, "transitions", "controller", empty);
    for (size_t i = 0; i < transitions.size(); ++i) {
        std::string where = entryName("transitions", i);
        requireObject(transitions[i], where);
        AnimatorTransition t;
        t.from = readString(transitions[i], "from", where, true);
        t.to = readString(transitions[i], "to", where, true);
        where += " " + t.from + " -> " + t.to;
        // The source may be "Any", but the target below must be a real state.
        if (!t.fromAnyState() && !stateNames.count(t.from))
            throw BadController(where + ": source \"" + t.from + "\" is not a state");
        if (!stateNames.count(t.to)) throw BadController(where + ": target \"" + t.to + "\" is not a state");
        const Json& conditions = readArray(transitions[i], "conditions", where, empty);
        for (size_t k = 0; k < conditions.size(); ++k) {
            std::string cw = where + " " + entryName("conditions", k);
            requireObject(conditions[k], cw);
            AnimatorCondition cond;
            cond.parameter = readString(conditions[k], "parameter", cw, true);
            // Works because all parameters were read before the transitions. It means
            // Animator::conditionsHold finds each parameter of a controller built here.
            if (!c.parameter(cond.parameter))
                throw BadController(cw + ": \"" + cond.parameter + "\" is not a parameter");
            cond.value = readBool(conditions[k], "value", cw, true);
            t.conditions.push_back(std::move(cond));
        }
        // The fallback of -1 is the "no exit time" mark; any other negative number has the same
        // effect.
        t.exitTime = readFloat(transitions[i], "exitTime", where, -1);
        t.duration = readFloat(transitions[i], "duration", where, 0);
        if (t.duration < 0) throw BadController(where + ": \"duration\" must not be negative");
        t.canTransitionToSelf = readBool(transitions[i], "canTransitionToSelf", where, false);
        c.transitions.push_back(std::move(t));
    }
    return c;
}

} // namespace

// The path is used for messages and stored on the result; nothing is opened here. `error` may be
// null and is written only on failure, so a caller should judge success by the returned pointer.
// Exceptions other than BadController pass through.
std::shared_ptr<const AnimatorController>
AnimatorController::fromJson(const Json& json, const std::string& path, std::string* error) {
    try {
        auto c = std::make_shared<AnimatorController>(parse(json));
        c->path = path;
        return c;
    } catch (const BadController& e) {
        // For a second state "Die" of length 0 the text after the path reads: states[1] "Die":
        // "length" must be above 0.
        if (error) *error = "animator controller \"" + path + "\": " + e.what();
        return nullptr;
    }
}

} // namespace vh
