/*
 * Checks reading an animator controller from JSON, writing it back and validating it.
 * ParseController turns text into a controller, or returns an empty optional and fills an error
 * string. ToJson goes the other way and leaves out values that equal their defaults. Validate then
 * lists broken references as messages, since a text can parse well and still name states or
 * parameters that do not exist.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/anim/animator_controller.h"

namespace platform::anim {
namespace {

// The round trip test compares this whole text with ToJson's output, so it must hold only what the
// writer would emit. A state spelled with its default speed of 1.0, for example, would lose that
// field on writing and break the comparison.
constexpr const char* kHeroJson = R"({
  "name": "Hero",
  "parameters": [
    {"name": "jump", "type": "Trigger"},
    {"name": "grounded", "type": "Bool", "default": true},
    {"name": "combo", "type": "Int", "default": 2},
    {"name": "runSpeed", "type": "Float", "default": 1.5}
  ],
  "layers": [{
    "name": "Body",
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clipLength": 2.0, "loop": true},
      {"name": "Run", "speedParameter": "runSpeed", "clipLength": 0.8, "loop": true,
       "events": [{"time": 0.2, "method": "OnStep", "string": "left"},
                  {"time": 0.6, "method": "OnStep", "string": "right", "int": 1, "float": 0.5}]},
      {"name": "Jump", "speed": 1.25, "clipLength": 1.0}
    ],
    "transitions": [
      {"from": "Idle", "to": "Jump", "conditions": [{"mode": "Trigger", "parameter": "jump"}]},
      {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 0.9},
      {"from": "Any State", "to": "Run", "conditions": [{"mode": "BoolEquals", "parameter": "grounded", "value": true},
                      {"mode": "IntNotEqual", "parameter": "combo", "value": 0},
                      {"mode": "FloatGreater", "parameter": "runSpeed", "value": 0.1}]}
    ]
  }]
})";

TEST(AnimatorControllerJson, ReadsEveryFieldAndWritesTheSameBack) {
    std::string error;
    std::optional<AnimatorController> c = ParseController(kHeroJson, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_TRUE(c->Validate().empty());

    ASSERT_EQ(c->Parameters.size(), 4u);
    EXPECT_TRUE(c->FindParameter("grounded")->DefaultBool);
    EXPECT_EQ(c->FindParameter("combo")->DefaultInt, 2);
    EXPECT_FLOAT_EQ(c->FindParameter("runSpeed")->DefaultFloat, 1.5f);
    const Layer& layer = c->Layers.at(0);
    const State* run = layer.FindState("Run");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->SpeedParameter, "runSpeed");
    ASSERT_EQ(run->Events.size(), 2u);
    EXPECT_EQ(run->Events[1].Arg, (EventArg{"right", 1, 0.5f}));
    EXPECT_FLOAT_EQ(layer.FindState("Jump")->Speed, 1.25f);
    EXPECT_FALSE(layer.FindState("Jump")->Loop);
    ASSERT_EQ(layer.Transitions.size(), 3u);
    EXPECT_FLOAT_EQ(layer.Transitions[1].ExitTime, 0.9f);
    EXPECT_EQ(layer.Transitions[2].From, kAnyState);
    EXPECT_EQ(layer.Transitions[2].Conditions[1].Mode, ConditionMode::IntNotEqual);

    // Round trip: written, read again and written once more, nothing changes.
    const nlohmann::json written = ToJson(*c);
    std::optional<AnimatorController> again = ParseController(written.dump(), &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(ToJson(*again), written);
    // The JSON library compares these numbers as doubles. A float 0.2 widened to double is about
    // 0.2000000030 and would not equal the parsed 0.2, so times such as 0.2 and 0.6 hold the
    // writer to the short decimal that was read.
    EXPECT_EQ(written, nlohmann::json::parse(kHeroJson));
}

TEST(AnimatorControllerJson, DefaultsAreFilledInAndLeftOutWhenWriting) {
    std::optional<AnimatorController> c =
        ParseController(R"({"layers":[{"states":[{"name":"A"}], "transitions":[{"from":"A","to":"A"}]}]})");
    ASSERT_TRUE(c);
    const Layer& layer = c->Layers[0];
    EXPECT_EQ(layer.Name, "Base Layer");
    EXPECT_EQ(layer.States[0].Speed, 1.0f);
    EXPECT_FALSE(layer.States[0].ClipLength);
    EXPECT_FALSE(layer.Transitions[0].HasExitTime);
    EXPECT_EQ(layer.Transitions[0].ExitTime, 1.0f);
    // The text can be compared exactly because nlohmann::json keeps object keys sorted. An empty
    // "parameters" array is written although the input had none, while the layer's default name is
    // left out.
    EXPECT_EQ(ToJson(*c).dump(),
              R"({"layers":[{"states":[{"name":"A"}],"transitions":[{"from":"A","to":"A"}]}],"parameters":[]})");
}

TEST(AnimatorControllerJson, MalformedInputNamesThePlace) {
    // Each text is paired with a fragment of its error, matched as a substring. The longer
    // fragments include the path to the bad element, with array indexes counted from zero.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"layers":[{"states":[{"speed":2}]}]})", "controller.layers[0].states[0]: missing \"name\""},
        {R"({"parameters":[{"name":"x","type":"Double"}]})", "unknown value \"Double\""},
        {R"({"layers":[{"transitions":[{"from":"A","to":"B","conditions":[{"mode":"IntLess","parameter":"x"}]}]}]})",
         "conditions[0]: missing \"value\""},
        {R"({"layers":[{"states":[{"name":"A","loop":"yes"}]}]})", "states[0].loop: expected true or false"},
        {R"({"layers":{}})", "controller.layers: expected an array"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ParseController(text, &error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
    }
}

TEST(AnimatorControllerJson, ValidateFindsBrokenReferences) {
    std::optional<AnimatorController> c = ParseController(R"({
      "parameters": [{"name": "p", "type": "Float"}, {"name": "p", "type": "Int"}],
      "layers": [{"defaultState": "Gone", "states": [{"name": "A", "events": [{"time": 0, "method": "M"}]}],
                  "transitions": [{"from": "B", "to": "A", "conditions": [{"mode": "Trigger", "parameter": "q"}]}]},
                 {"states": []}]
    })");
    // Parsing must accept all of these mistakes, because references between parts are checked only
    // by Validate.
    ASSERT_TRUE(c);
    const std::vector<std::string> problems = c->Validate();
    const char* expected[] = {"declared twice", "default state \"Gone\"", "events but no clip", "unknown source state",
                              "unknown parameter \"q\"", "layer 1 (Base Layer) has no states"};
    for (const char* e : expected) {
        bool found = false;
        for (const std::string& p : problems) found = found || p.find(e) != std::string::npos;
        EXPECT_TRUE(found) << e;
    }
    // One message for each planted mistake and no more: the empty second layer, for instance, must
    // not also be reported for lacking a default state.
    EXPECT_EQ(problems.size(), std::size(expected));
}

}  // namespace
}  // namespace platform::anim
