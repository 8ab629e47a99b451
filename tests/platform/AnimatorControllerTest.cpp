/*
 * Checks how an animator controller is built from JSON: which fields are read, which defaults fill
 * the gaps and which data is refused. Each test feeds text through one helper that parses it and
 * hands it to AnimatorController::fromJson under a fixed path. Good data yields a shared,
 * read-only controller; bad data yields null and an error text that names the path and the
 * offending entry.
 */
#include "platform/AnimatorController.h"

#include <gtest/gtest.h>

using namespace vh;

namespace {
// The path given here is the one the tests expect back in the controller and in each error
// message. The text has to be valid JSON, since parsing happens before fromJson can judge the
// content.
std::shared_ptr<const AnimatorController> read(const std::string& text, std::string* error = nullptr) {
    return AnimatorController::fromJson(Json::parse(text), "Animators/test", error);
}
} // namespace

TEST(AnimatorController, ReadsStatesParametersAndTransitions) {
    std::string error;
    // "Die" names both a state and a parameter on purpose: the two are looked up separately, so
    // they may share a name. Several fields are left out to exercise the defaults.
    auto c = read(R"({
      "states": [
        {"name": "Idle", "length": 1.2, "loop": true},
        {"name": "Basic Attack", "length": 0.8, "next": "Idle"},
        {"name": "Die"}
      ],
      "parameters": [{"name": "Walk", "type": "bool", "default": true}, {"name": "Hit", "type": "trigger"},
                     {"name": "Die"}],
      "transitions": [
        {"from": "Any", "to": "Die", "conditions": [{"parameter": "Die"}], "duration": 0.25},
        {"from": "Idle", "to": "Basic Attack", "conditions": [{"parameter": "Walk", "value": false}],
         "exitTime": 0.5, "canTransitionToSelf": true}
      ]
    })",
                  &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->path, "Animators/test");
    EXPECT_EQ(c->defaultState, "Idle"); // the first state when none is named
    ASSERT_EQ(c->states.size(), 3u);
    EXPECT_FLOAT_EQ(c->state("Idle")->length, 1.2f);
    EXPECT_TRUE(c->state("Idle")->loop);
    EXPECT_EQ(c->state("Basic Attack")->next, "Idle");
    EXPECT_FALSE(c->state("Die")->loop);
    // The entry gives only a name, so it becomes a one-second state that does not loop.
    EXPECT_FLOAT_EQ(c->state("Die")->length, 1.0f);
    // Lookup of an unknown name gives null, so callers must check before dereferencing unless they
    // know the name exists.
    EXPECT_EQ(c->state("Nope"), nullptr);

    EXPECT_EQ(c->parameter("Walk")->kind, ParameterKind::Bool);
    EXPECT_TRUE(c->parameter("Walk")->defaultValue);
    EXPECT_EQ(c->parameter("Hit")->kind, ParameterKind::Trigger);
    // A parameter without a "type" is a bool, so triggers have to be declared as such.
    EXPECT_EQ(c->parameter("Die")->kind, ParameterKind::Bool);
    // Indices follow the order of declaration from 0: Walk 0, Hit 1, Die 2. Reordering the list in
    // the data changes them.
    EXPECT_EQ(c->parameterIndex("Die"), 2);

    ASSERT_EQ(c->transitions.size(), 2u);
    const AnimatorTransition& any = c->transitions[0];
    EXPECT_TRUE(any.fromAnyState());
    // A condition without "value" asks for true.
    EXPECT_TRUE(any.conditions[0].value);
    EXPECT_FLOAT_EQ(any.duration, 0.25f);
    // A negative exit time stands for none given, which keeps 0 distinguishable as a real value.
    EXPECT_LT(any.exitTime, 0);
    EXPECT_FALSE(any.canTransitionToSelf);
    const AnimatorTransition& own = c->transitions[1];
    EXPECT_FALSE(own.conditions[0].value);
    EXPECT_FLOAT_EQ(own.exitTime, 0.5f);
    EXPECT_TRUE(own.canTransitionToSelf);
}

// A named default wins over list order: "A" comes first, yet "B" is chosen.
TEST(AnimatorController, NamedDefaultState) {
    auto c = read(R"({"defaultState": "B", "states": [{"name": "A"}, {"name": "B"}]})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->defaultState, "B");
}

TEST(AnimatorController, MalformedDataIsRefusedWithItsLocation) {
    // A piece of refused data and a fragment that its error must contain. Fragments are matched as
    // substrings, so the wording around them can change without breaking the test.
    struct Case {
        const char* json;
        const char* message;
    };
    // Each entry breaks one rule, so the expected message has a single cause. Positions count from
    // 0, and a duplicate is blamed on its second occurrence: two states "A" give states[1].
    // References are checked in each direction: follow-up, default state, transition source,
    // target and condition parameter must all name something declared.
    const Case cases[] = {
        {R"([1, 2])", "expected an object"},
        {R"({"states": []})", "no states"},
        {R"({"states": {"name": "A"}})", "\"states\" must be a list"},
        {R"({"states": [{"length": 1}]})", "states[0]: missing \"name\""},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "states[1] \"A\": duplicate state"},
        {R"({"states": [{"name": "Any"}]})", "reserved"},
        {R"({"states": [{"name": "A", "length": 0}]})", "\"length\" must be above 0"},
        {R"({"states": [{"name": "A", "length": "long"}]})", "\"length\" must be a number"},
        {R"({"states": [{"name": "A", "loop": 1}]})", "\"loop\" must be true or false"},
        {R"({"states": [{"name": "A", "loop": true, "next": "A"}]})", "a looping state has no follow-up"},
        {R"({"states": [{"name": "A", "next": "B"}]})", "follow-up \"B\" is not a state"},
        {R"({"defaultState": "B", "states": [{"name": "A"}]})", "default state \"B\" is not a state"},
        {R"({"states": [{"name": "A"}], "parameters": [{"name": "P", "type": "float"}]})",
         "parameters[0] \"P\": unknown type \"float\""},
        {R"({"states": [{"name": "A"}], "parameters": [{"name": "P"}, {"name": "P"}]})",
         "duplicate parameter"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
         "transitions[0] A -> B: target \"B\" is not a state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "C", "to": "A"}]})",
         "source \"C\" is not a state"},
        {R"({"states": [{"name": "A"}], "transitions": [{"to": "A"}]})", "missing \"from\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A",
             "conditions": [{"parameter": "Q"}]}]})",
         "conditions[0]: \"Q\" is not a parameter"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A", "duration": -1}]})",
         "\"duration\" must not be negative"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Refusal is total: one bad entry gives a null controller, not a partly filled one.
        EXPECT_FALSE(read(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.json << "\n  gave: " << error;
        // The path must appear whichever rule failed, so that a logged message leads to the right
        // asset.
        EXPECT_NE(error.find("Animators/test"), std::string::npos) << error;
    }
}
