#pragma once
// Plays a controller's states (see AnimatorController): parameters, one
// current state per layer, and cross-fades between states. There is no
// skeletal evaluation: the animator keeps time, so the game sees states
// start, run their length and hand over.
//
// Animators advance once a frame after the coroutines (scaled time, or
// unscaled with AnimatorUpdateMode::UnscaledTime), by `speed` times each
// state's own speed. Play and CrossFade take effect at once; transitions
// declared in the controller are checked as the animator advances. An object
// that becomes active again starts over from the default states and
// parameter values; disabling only the animator pauses it.

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Behaviour {
 public:
  // Keeps the state's current time when it is already playing, else starts it at 0.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  // Restarts from the new controller's defaults.
  void SetController(std::shared_ptr<AnimatorController> controller);

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  int layerCount() const;

  // Parameters by name. An unknown name or a parameter of another type is
  // logged and changes nothing; reads of it give 0 or false.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Set until a transition uses it up.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Jumps to `state` on `layer` (-1: the first layer that has it) at `normalizedTime`, ending any transition.
  void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  // Fades into `state` over `normalizedDuration` times the current state's length; 0 jumps.
  // With kKeepTime a state that is already playing goes on, otherwise the target starts at the offset.
  void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                 float normalizedTimeOffset = kKeepTime);

  // Empty for a layer that does not exist.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  // The state being faded into; empty outside a transition.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // Back to the default state of every layer and the parameters' defaults.
  void Rebind();
  // Advances by `seconds` of animator time (before `speed`).
  void Advance(float seconds);

  void Reflect(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct LayerPlayback {
    int state = -1;
    float time = 0;  // normalised
    int next = -1;   // target of a running transition, or -1
    float nextTime = 0;
    float fadeSeconds = 0, fadeElapsed = 0;
  };

  int Parameter(std::string_view name, AnimatorControllerParameterType type, const char* operation) const;
  const AnimatorState* StateOf(int layer, int state) const;
  AnimatorStateInfo Info(int layer, int state, float time) const;
  // Normalised time gained over `seconds` of animator time.
  float Progress(int layer, int state, float seconds) const;
  bool FindTarget(std::string_view state, int& layer, int& index, const char* operation) const;
  void StartTransition(int layer, int target, float seconds, float offset);
  bool Fires(const AnimatorTransition& t, int layer, float before) const;
  void EvaluateTransitions(int layer, float before);

  std::shared_ptr<AnimatorController> controller_;
  std::vector<float> values_;  // per parameter; bools and triggers as 0 or 1
  std::vector<LayerPlayback> layers_;
  bool rebindOnEnable_ = false;
  SystemMembership<Animator> membership_;
};

}  // namespace engine
