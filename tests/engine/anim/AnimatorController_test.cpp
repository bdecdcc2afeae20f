/*
 * Checks how controller JSON becomes parameters, layers, states and transitions. A fault in the
 * document as a whole, such as a wrong format or version, gives null and an error. A fault in a
 * single entry costs only that entry or value, gives a warning, and the rest still loads. States
 * and parameters are referred to by index once loaded, so the order in the JSON decides the
 * numbers expected here.
 */
#include "engine/anim/AnimatorController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

TEST(AnimatorController, ReadsParametersLayersStatesAndTransitions) {
  auto controller = AnimatorController::Parse(R"({
    "format": "sandbag-animator", "version": 1,
    "parameters": [{"name": "PlayerState", "type": "int", "default": 1},
                   {"name": "Blend", "type": "float"},
                   {"name": "Pressed", "type": "trigger", "default": 1}],
    "layers": [{"name": "Base Layer", "defaultState": "HideIdle",
                "states": [{"name": "Run", "length": 0.8, "loop": true},
                           {"name": "HideIdle", "length": 2, "speed": 0.5}],
                "transitions": [{"from": "any", "to": "Run", "duration": 0.2, "offset": 0.1,
                                 "conditions": [{"parameter": "PlayerState", "mode": "equals", "threshold": 0}]},
                                {"from": "Run", "to": "HideIdle", "exitTime": 0.9}]},
               {"name": "Hands", "states": []}]
  })",
                                              "PlayerController");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->name(), "PlayerController");
  ASSERT_EQ(controller->parameters().size(), 3u);
  EXPECT_EQ(controller->parameters()[0].defaultValue, 1);
  EXPECT_EQ(controller->parameters()[2].defaultValue, 0);  // triggers start unset
  ASSERT_EQ(controller->layers().size(), 2u);
  const AnimatorControllerLayer& base = controller->layers()[0];
  // The default state is stored as an index into the layer's states: HideIdle is the second, hence
  // 1.
  EXPECT_EQ(base.defaultState, 1);
  EXPECT_TRUE(base.states[0].loop);
  // The state has no loop entry, and looping is off unless asked for.
  EXPECT_FALSE(base.states[1].loop);
  EXPECT_FLOAT_EQ(base.states[1].speed, 0.5f);
  ASSERT_EQ(base.transitions.size(), 2u);
  // The word any becomes a marker value and not the index of a state.
  EXPECT_EQ(base.transitions[0].from, AnimatorTransition::kAnyState);
  EXPECT_FLOAT_EQ(base.transitions[0].offset, 0.1f);
  EXPECT_EQ(base.transitions[0].conditions[0].mode, AnimatorConditionMode::Equals);
  // Set because the entry has an exitTime; the transition from any state has none, so there the
  // flag stays false.
  EXPECT_TRUE(base.transitions[1].hasExitTime);
  EXPECT_FALSE(base.transitions[0].hasExitTime);
  EXPECT_EQ(controller->FindState(0, "HideIdle"), 1);
  // The search covers one layer only. Layer 1 has an empty state list, so the name that layer 0
  // knows gives -1.
  EXPECT_EQ(controller->FindState(1, "HideIdle"), -1);
  EXPECT_EQ(controller->FindParameter("Blend"), 1);
}

TEST(AnimatorController, RejectsTextThatIsNotAControllerOfThisVersion) {
  struct Case {
    const char* text;
    const char* logged;
  };
  // Each text fails at a different point. A missing version is reported just like one that is not
  // supported.
  const std::vector<Case> cases{
      {"{not json", "not valid JSON"},
      {R"({"format": "sandbag-template", "version": 1})", "format is not 'sandbag-animator'"},
      {R"({"format": "sandbag-animator", "version": 2})", "unknown version"},
      {R"({"format": "sandbag-animator"})", "unknown version"},
      {R"({"format": "sandbag-animator", "version": 1, "layers": {}})", "'layers' is not a list"},
  };
  for (const Case& c : cases) {
    // A new sink for each case, so a message from an earlier text cannot satisfy the check for
    // this one.
    MemoryLogSink log;
    EXPECT_EQ(AnimatorController::Parse(c.text, "Broken"), nullptr) << c.text;
    EXPECT_TRUE(log.Contains("Animator controller Broken: " + std::string(c.logged), LogLevel::Error)) << c.text;
  }
}

TEST(AnimatorController, SkipsFaultyEntriesWithAWarningAndKeepsTheRest) {
  MemoryLogSink log;
  auto controller = AnimatorController::Parse(R"({
    "format": "sandbag-animator", "version": 1,
    "parameters": [{"name": "Move", "type": "float"}, {"name": "Move", "type": "int"}, {"name": "x", "type": "vec"}],
    "layers": [{"name": "Base", "defaultState": "Nowhere",
                "states": [{"name": "Idle", "length": -1}, {"name": "Idle"}, 7, {"name": "Walk", "length": 1}],
                "transitions": [{"from": "Idle", "to": "Fly", "exitTime": 1},
                                {"from": "Idle", "to": "Walk",
                                 "conditions": [{"parameter": "Move", "mode": "equals", "threshold": 1}]},
                                {"from": "Walk", "to": "Idle"},
                                {"from": "Idle", "to": "Walk",
                                 "conditions": [{"parameter": "Move", "mode": "greater", "threshold": 0.1}]}]}]
  })",
                                              "Soldier");
  ASSERT_NE(controller, nullptr);
  // The first Move stays, as a float. The second is dropped for its repeated name, and x for its
  // unknown type.
  EXPECT_EQ(controller->parameters().size(), 1u);
  const AnimatorControllerLayer& base = controller->layers()[0];
  // Idle and Walk remain; the repeated Idle and the bare number 7 are dropped.
  EXPECT_EQ(base.states.size(), 2u);
  // The negative length is replaced by 0, and the state itself is kept.
  EXPECT_EQ(base.states[0].length, 0);
  // The named default does not exist, so the layer falls back to its first state.
  EXPECT_EQ(base.defaultState, 0);
  // The first transition leads to an unknown state, the second uses equals on a float, and the
  // third has neither a condition nor an exit time.
  ASSERT_EQ(base.transitions.size(), 1u);  // only the float condition that fits
  EXPECT_EQ(base.transitions[0].conditions[0].mode, AnimatorConditionMode::Greater);
  for (const char* text : {"parameter 'Move' is declared twice", "unknown type 'vec'", "default state 'Nowhere'",
                           "negative length", "repeated name 'Idle'", "'Idle' -> 'Fly' names a state",
                           "does not fit the parameters", "neither conditions nor an exit time"}) {
    EXPECT_TRUE(log.Contains(text, LogLevel::Warning)) << text;
  }
}

}  // namespace
}  // namespace engine
