/*
 * Plays a controller's states on each layer and moves between them as parameters and time allow.
 * Rebind builds values_ and layers_ in the order of the controller's parameters and layers, so one
 * index serves both sides. The system calls Advance, which moves the playback times and, outside a
 * fade, lets EvaluateTransitions ask Fires and begin a change through StartTransition. Play and
 * CrossFade change the same playback records by state name. Until Awake or SetController has bound
 * a controller, both lists are empty and there is nothing to advance.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct AnimatorSystem {
  static constexpr SystemPhase kPhase = SystemPhase::Late;
  static constexpr int kPriority = 100;
  static constexpr const char* kName = "animators";
  MemberList<Animator> members;
  void Run() {
    members.ForEach([](Animator* a) {
      a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
    });
  }
};

const char* TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float:
      return "float";
    case AnimatorControllerParameterType::Int:
      return "int";
    case AnimatorControllerParameterType::Bool:
      return "bool";
    case AnimatorControllerParameterType::Trigger:
      return "trigger";
  }
  return "?";
}
}  // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  // Parameters go back to their defaults and layers to their default states; an empty controller
  // leaves both lists empty.
  Rebind();
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

void Animator::Rebind() {
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  // Every type is kept as a float: bools and triggers are set as 0 or 1, integers are exact up to
  // 16777216.
  for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
  for (const auto& layer : controller_->layers()) {
    LayerPlayback playback;
    if (!layer.states.empty()) playback.state = layer.defaultState;
    layers_.push_back(playback);
  }
}

// ---- parameters

int Animator::Parameter(std::string_view name, AnimatorControllerParameterType type, const char* operation) const {
  // Gives the index into values_, or -1 after a warning; setters then do nothing and getters
  // answer 0 or false.
  int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    Debug::LogWarning(std::string("Animator.") + operation + " on " + this->name() + ": parameter '" +
                      std::string(name) + "' does not exist");
    return -1;
  }
  if (static_cast<std::size_t>(index) >= values_.size()) {
    // Loaded inactive from a template: the animator binds its controller when its object first wakes.
    Debug::LogWarning(std::string("Animator.") + operation + " on " + this->name() + ": parameter '" +
                      std::string(name) + "' is not bound yet; the object has never been active");
    return -1;
  }
  AnimatorControllerParameterType actual = controller_->parameters()[static_cast<std::size_t>(index)].type;
  if (actual != type) {
    Debug::LogWarning(std::string("Animator.") + operation + " on " + this->name() + ": parameter '" +
                      std::string(name) + "' is a " + TypeName(actual) + ", not a " + TypeName(type));
    return -1;
  }
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  int i = Parameter(name, AnimatorControllerParameterType::Float, "SetFloat");
  if (i >= 0) values_[static_cast<std::size_t>(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
  int i = Parameter(name, AnimatorControllerParameterType::Float, "GetFloat");
  return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  int i = Parameter(name, AnimatorControllerParameterType::Int, "SetInteger");
  if (i >= 0) values_[static_cast<std::size_t>(i)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  int i = Parameter(name, AnimatorControllerParameterType::Int, "GetInteger");
  return i >= 0 ? static_cast<int>(values_[static_cast<std::size_t>(i)]) : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  int i = Parameter(name, AnimatorControllerParameterType::Bool, "SetBool");
  if (i >= 0) values_[static_cast<std::size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, AnimatorControllerParameterType::Bool, "GetBool");
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}
void Animator::SetTrigger(std::string_view name) {
  int i = Parameter(name, AnimatorControllerParameterType::Trigger, "SetTrigger");
  // Stays set until a transition that tests it starts, or until ResetTrigger or Rebind; setting it
  // twice before that counts once.
  if (i >= 0) values_[static_cast<std::size_t>(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  int i = Parameter(name, AnimatorControllerParameterType::Trigger, "ResetTrigger");
  if (i >= 0) values_[static_cast<std::size_t>(i)] = 0;
}

// ---- states

const AnimatorState* Animator::StateOf(int layer, int state) const {
  if (!controller_ || layer < 0 || layer >= layerCount() || state < 0) return nullptr;
  const auto& states = controller_->layers()[static_cast<std::size_t>(layer)].states;
  return state < static_cast<int>(states.size()) ? &states[static_cast<std::size_t>(state)] : nullptr;
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
  const AnimatorState* s = StateOf(layer, state);
  if (!s) return {};
  // A 2 s state at speed -2 reports 1 s; at speed 0 the plain length is given to avoid dividing by
  // zero. The animator's own speed is not counted in.
  float length = s->speed != 0 ? s->length / std::abs(s->speed) : s->length;
  return {s->name, time, length, s->speed, s->loop};
}

float Animator::Progress(int layer, int state, float seconds) const {
  const AnimatorState* s = StateOf(layer, state);
  if (!s) return 0;
  // A state without length has ended as soon as it runs.
  if (s->length <= 0) return seconds != 0 ? 1.0f : 0.0f;
  // Counts in state lengths: 0.5 s at animator speed 1 and state speed 2 on a 4 s state is 0.25. A
  // negative speed runs backwards.
  return seconds * speed * s->speed / s->length;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerPlayback& p = layers_[static_cast<std::size_t>(layer)];
  return Info(layer, p.state, p.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  const LayerPlayback& p = layers_[static_cast<std::size_t>(layer)];
  return p.next >= 0 ? Info(layer, p.next, p.nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next >= 0;
}

// index must come in as -1, since the loop and the result rest on it. A layer of -1 means search:
// the first layer that has the state wins and is written back to the caller.
bool Animator::FindTarget(std::string_view state, int& layer, int& index, const char* operation) const {
  if (layer == -1) {
    for (int l = 0; l < layerCount() && index < 0; ++l) {
      index = controller_->FindState(l, state);
      if (index >= 0) layer = l;
    }
  } else if (layer >= 0 && layer < layerCount()) {
    index = controller_->FindState(layer, state);
  }
  if (index >= 0) return true;
  Debug::LogWarning(std::string("Animator.") + operation + " on " + name() + ": state '" + std::string(state) +
                    "' not found on layer " + std::to_string(layer));
  return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  int index = -1;
  if (!FindTarget(state, layer, index, "Play")) return;
  LayerPlayback& p = layers_[static_cast<std::size_t>(layer)];
  // Negative infinity asks to keep a state that already plays: it is left alone if no fade is
  // running, otherwise the state starts at 0. Any other value, 0 included, restarts it at that
  // time.
  bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
  if (keep && p.state == index && p.next < 0) return;
  p.state = index;
  p.time = keep ? 0.0f : normalizedTime;
  p.next = -1;
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTimeOffset) {
  int index = -1;
  if (!FindTarget(state, layer, index, "CrossFade")) return;
  LayerPlayback& p = layers_[static_cast<std::size_t>(layer)];
  bool keep = std::isinf(normalizedTimeOffset) && normalizedTimeOffset < 0;
  // During a fade the target counts as the current state, so asking to keep it does not restart
  // the fade.
  if (keep && (p.next >= 0 ? p.next : p.state) == index) return;
  // The duration is a share of the current state's length: 0.25 of a 2 s state fades for 0.5 s.
  float seconds = normalizedDuration * GetCurrentAnimatorStateInfo(layer).length;
  StartTransition(layer, index, seconds, keep ? 0.0f : normalizedTimeOffset);
}

void Animator::StartTransition(int layer, int target, float seconds, float offset) {
  LayerPlayback& p = layers_[static_cast<std::size_t>(layer)];
  // A new fade starts from where a running one was heading.
  if (p.next >= 0) {
    p.state = p.next;
    p.time = p.nextTime;
    p.next = -1;
  }
  if (seconds <= 0) {
    p.state = target;
    p.time = offset;
    return;
  }
  p.next = target;
  p.nextTime = offset;
  p.fadeSeconds = seconds;
  p.fadeElapsed = 0;
}

// ---- advancing

bool Animator::Fires(const AnimatorTransition& t, int layer, float before) const {
  const LayerPlayback& p = layers_[static_cast<std::size_t>(layer)];
  // Playback time is not wrapped on looping, so the floors count passes. With exit time 0.75,
  // going from 1.7 to 1.8 takes the floor from 0 to 1 and fires; from 1.8 to 1.9 it stays 1 and
  // does not. A state that does not loop may fire in any step after its exit time.
  if (t.hasExitTime) {
    const AnimatorState* s = StateOf(layer, p.state);
    if (p.time < t.exitTime) return false;
    // A looping state passes its exit time once per loop.
    if (s && s->loop && std::floor(p.time - t.exitTime) <= std::floor(before - t.exitTime) && before >= t.exitTime) {
      return false;
    }
  }
  // All conditions must hold; with none, the exit time alone decides, or the transition fires at
  // once.
  for (const AnimatorCondition& c : t.conditions) {
    float v = values_[static_cast<std::size_t>(c.parameter)];
    bool holds = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        holds = v != 0;
        break;
      case AnimatorConditionMode::IfNot:
        holds = v == 0;
        break;
      case AnimatorConditionMode::Greater:
        holds = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        holds = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        holds = v == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        holds = v != c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::EvaluateTransitions(int layer, float before) {
  const auto& transitions = controller_->layers()[static_cast<std::size_t>(layer)].transitions;
  LayerPlayback& p = layers_[static_cast<std::size_t>(layer)];
  // Any-state transitions are tried before those of the current state, each group in the
  // controller's order. The first that fires wins, so a layer starts at most one change per
  // advance.
  for (bool anyState : {true, false}) {
    for (const AnimatorTransition& t : transitions) {
      if ((t.from == AnimatorTransition::kAnyState) != anyState) continue;
      if (!anyState && t.from != p.state) continue;
      // Without this a lasting condition could keep restarting the state it leads to.
      if (anyState && t.to == p.state && !t.canTransitionToSelf) continue;
      if (!Fires(t, layer, before)) continue;
      // Triggers are used up by the transition that fires, not by those merely tested. Layers
      // share them, so one consumed on layer 0 is gone when layer 1 is evaluated.
      for (const AnimatorCondition& c : t.conditions) {
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type ==
            AnimatorControllerParameterType::Trigger) {
          values_[static_cast<std::size_t>(c.parameter)] = 0;
        }
      }
      StartTransition(layer, t.to, t.duration, t.offset);
      return;
    }
  }
}

void Animator::Advance(float seconds) {
  for (int layer = 0; layer < layerCount(); ++layer) {
    LayerPlayback& p = layers_[static_cast<std::size_t>(layer)];
    if (p.state < 0) continue;
    // Fires compares the time before and after the step to tell whether an exit time was crossed.
    float before = p.time;
    p.time += Progress(layer, p.state, seconds);
    if (p.next >= 0) {
      p.nextTime += Progress(layer, p.next, seconds);
      // The animator's speed scales the fade, the states' own speeds do not.
      p.fadeElapsed += seconds * speed;
      if (p.fadeElapsed >= p.fadeSeconds) {
        p.state = p.next;
        p.time = p.nextTime;
        p.next = -1;
      }
      // No transition is looked at while a fade runs, nor in the step that ends it.
      continue;
    }
    EvaluateTransitions(layer, before);
  }
}

// ---- lifecycle

void Animator::Reflect(Fields& f) {
  f("controller", controller_);
  f("speed", speed);
  f("updateMode", updateMode);
}

void Animator::Awake() { Rebind(); }

void Animator::OnEnable() {
  // Done before joining the system, so the first Advance sees the fresh state.
  if (rebindOnEnable_) Rebind();
  rebindOnEnable_ = false;
  membership_.Join<AnimatorSystem>(this);
}

void Animator::OnDisable() {
  // The object going inactive (not only the animator) starts it over next time.
  if (!gameObject()->activeInHierarchy()) rebindOnEnable_ = true;
  // With the object still active, values and playback stay as they are and go on from there when
  // the animator is enabled again.
  membership_.Leave();
}

}  // namespace engine
