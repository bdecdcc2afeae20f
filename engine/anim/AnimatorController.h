#pragma once
// An animator controller asset: parameters, and layers of named states with
// the transitions between them. Written as JSON:
//
//   {"format": "sandbag-animator", "version": 1,
//    "parameters": [{"name": "EnemyState", "type": "int", "default": 0},
//                   {"name": "Pressed", "type": "trigger"}],
//    "layers": [{"name": "Base Layer", "defaultState": "Idle",
//                "states": [{"name": "Idle", "length": 1.0, "loop": true, "speed": 1},
//                           {"name": "Dead", "length": 1.667}],
//                "transitions": [{"from": "any", "to": "Dead", "duration": 0.1, "offset": 0,
//                                 "conditions": [{"parameter": "EnemyState", "mode": "equals", "threshold": 5}]},
//                                {"from": "Dead", "to": "Idle", "exitTime": 1}]}]}
//
// Parameter types: "float", "int", "bool", "trigger"; a default is a number
// (or true/false for a bool), 0 when absent. A state's `length` is
// its clip's seconds; `loop` (false by default) and `speed` (1) are optional;
// the default state is the first when not named. A transition runs from a
// state or from "any" state (not to itself unless "canTransitionToSelf"),
// takes `duration` seconds of animator time and enters its target at the
// normalised time `offset`. It fires when all its conditions hold and, when
// it has an `exitTime`, once the source state's normalised time passes it
// (every loop for a looping state). Condition modes: "if" and "ifNot" for
// bools and triggers (a trigger is used up by the transition it fires),
// "greater" and "less" for numbers, "equals" and "notEqual" for ints.
// Transitions are checked in the order written, "any" ones first, and a
// running transition is not interrupted.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = 0;  // index into the controller's parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  float length = 0;  // seconds of the clip at speed 1
  bool loop = false;
  float speed = 1;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // state index, or kAnyState
  int to = 0;
  float duration = 0;  // seconds
  float offset = 0;    // normalised time the target starts at
  bool hasExitTime = false;
  float exitTime = 0;  // normalised time of the source
  bool canTransitionToSelf = false;
  std::vector<AnimatorCondition> conditions;
};

struct AnimatorControllerLayer {
  std::string name;
  std::vector<AnimatorState> states;
  int defaultState = 0;  // index into `states`; meaningless without states
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController : public Asset {
 public:
  static constexpr std::string_view kFormat = "sandbag-animator";
  static constexpr int kVersion = 1;

  // Null (logged) for text that is not a controller of a known version.
  // Faulty entries are logged with the controller's name and skipped.
  static std::shared_ptr<AnimatorController> Parse(std::string_view json, std::string name);

  AnimatorController(std::string name, std::vector<AnimatorControllerParameter> parameters,
                     std::vector<AnimatorControllerLayer> layers)
      : Asset(std::move(name)), parameters_(std::move(parameters)), layers_(std::move(layers)) {}

  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
  // -1 when absent.
  int FindParameter(std::string_view parameterName) const;
  int FindState(int layer, std::string_view stateName) const;

 private:
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace engine
