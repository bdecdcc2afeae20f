/*
 * Turns JSON text into a finished controller and answers name lookups with indices. Parse checks
 * the header, then hands the two top-level lists to ControllerReader, parameters before layers,
 * because conditions are stored as parameter indices. Within a layer the states come first, since
 * the default state and the transitions are resolved against them by name. A wrong header, or a
 * top-level list of the wrong type, fails the whole document. Smaller faults are logged and cost
 * one entry, or fall back to a default.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {
namespace {
using Json = nlohmann::json;

constexpr std::pair<std::string_view, AnimatorControllerParameterType> kParameterTypes[] = {
    {"float", AnimatorControllerParameterType::Float},
    {"int", AnimatorControllerParameterType::Int},
    {"bool", AnimatorControllerParameterType::Bool},
    {"trigger", AnimatorControllerParameterType::Trigger},
};
constexpr std::pair<std::string_view, AnimatorConditionMode> kConditionModes[] = {
    {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
    {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
    {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual},
};

// Leaves `out` untouched when the key is missing, so callers must check the result before relying
// on it.
template <class E, std::size_t N>
bool Lookup(const std::pair<std::string_view, E> (&table)[N], std::string_view key, E& out) {
  for (const auto& [name, value] : table) {
    if (name == key) {
      out = value;
      return true;
    }
  }
  return false;
}

// Equality modes accept ints only, so "equals" on a float parameter is a mismatch and
// ReadConditions rejects the transition that uses it.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
  using T = AnimatorControllerParameterType;
  using M = AnimatorConditionMode;
  switch (mode) {
    case M::If:
    case M::IfNot:
      return type == T::Bool || type == T::Trigger;
    case M::Greater:
    case M::Less:
      return type == T::Float || type == T::Int;
    case M::Equals:
    case M::NotEqual:
      return type == T::Int;
  }
  return false;
}

// A member of an object, or null when absent or when `object` is not an object.
const Json& Member(const Json& object, const char* key) {
  // Member returns a reference, so the absent case needs a null value that outlives the call.
  static const Json kNull;
  if (!object.is_object()) return kNull;
  auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}
std::string Text(const Json& object, const char* key) {
  const Json& v = Member(object, key);
  return v.is_string() ? v.get<std::string>() : std::string();
}
// A value of another JSON type counts as absent: the text "2" gives the fallback, without a
// warning.
float Number(const Json& object, const char* key, float fallback) {
  const Json& v = Member(object, key);
  return v.is_number() ? v.get<float>() : fallback;
}
// Only a JSON `true` counts; the number 1 gives false.
bool Flag(const Json& object, const char* key) {
  const Json& v = Member(object, key);
  return v.is_boolean() && v.get<bool>();
}

// Reads one controller, logging each faulty entry with where it is.
class ControllerReader {
 public:
  explicit ControllerReader(std::string_view name) : name_(name) {}

  bool ReadParameters(const Json& list, std::vector<AnimatorControllerParameter>& out) {
    // An absent list is valid and leaves `out` empty; any other non-array makes Parse fail.
    if (!CheckArray(list, "parameters")) return list.is_null();
    for (const Json& entry : list) {
      AnimatorControllerParameter p;
      std::string type = Text(entry, "type");
      p.name = Text(entry, "name");
      if (p.name.empty() || !Lookup(kParameterTypes, type, p.type)) {
        Warn("parameter '" + p.name + "' has no name or an unknown type '" + type + "'; skipped");
        continue;
      }
      // Names must stay unique because conditions find their parameter by name and take the first
      // match.
      if (std::any_of(out.begin(), out.end(), [&](const auto& q) { return q.name == p.name; })) {
        Warn("parameter '" + p.name + "' is declared twice; the first is kept");
        continue;
      }
      // `true` gives 1. `false` is not a number to the JSON library, so it reaches the fallback 0,
      // while 2.5 stays 2.5.
      p.defaultValue = Flag(entry, "default") ? 1.0f : Number(entry, "default", 0);
      // A trigger starts unset whatever the text says.
      if (p.type == AnimatorControllerParameterType::Trigger) p.defaultValue = 0;
      out.push_back(std::move(p));
    }
    return true;
  }

  bool ReadLayers(const Json& list, const std::vector<AnimatorControllerParameter>& parameters,
                  std::vector<AnimatorControllerLayer>& out) {
    if (!CheckArray(list, "layers")) return list.is_null();
    for (const Json& entry : list) {
      AnimatorControllerLayer layer;
      layer.name = Text(entry, "name");
      // The number is the layer's index: an unnamed layer after one other becomes "Layer 1".
      if (layer.name.empty()) layer.name = "Layer " + std::to_string(out.size());
      ReadStates(Member(entry, "states"), layer);
      std::string defaultName = Text(entry, "defaultState");
      if (!defaultName.empty()) {
        int found = IndexOf(layer, defaultName);
        if (found < 0)
          Warn("layer '" + layer.name + "': default state '" + defaultName + "' not found; the first is used");
        // A failed search gives -1, which is raised to 0 so that the first state is used. In a
        // layer without states, 0 refers to nothing.
        layer.defaultState = std::max(found, 0);
      }
      ReadTransitions(Member(entry, "transitions"), parameters, layer);
      out.push_back(std::move(layer));
    }
    return true;
  }

  void Error(const std::string& message) {
    Debug::LogError("Animator controller " + std::string(name_) + ": " + message);
  }

 private:
  void Warn(const std::string& message) {
    Debug::LogWarning("Animator controller " + std::string(name_) + ": " + message);
  }

  bool CheckArray(const Json& value, const char* what) {
    if (value.is_array()) return true;
    if (!value.is_null()) Error(std::string("'") + what + "' is not a list");
    return false;
  }

  // Unnamed states are never stored, so an empty name always gives -1.
  static int IndexOf(const AnimatorControllerLayer& layer, std::string_view state) {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
      if (layer.states[i].name == state) return static_cast<int>(i);
    }
    return -1;
  }

  void ReadStates(const Json& list, AnimatorControllerLayer& layer) {
    // Unlike the top-level lists, a "states" value of the wrong type does not fail the document:
    // the layer is kept without states.
    if (!CheckArray(list, "states")) return;
    for (const Json& entry : list) {
      AnimatorState state;
      state.name = Text(entry, "name");
      // The search sees only states accepted so far, so the first of two equal names wins.
      if (state.name.empty() || IndexOf(layer, state.name) >= 0) {
        Warn("layer '" + layer.name + "': a state without a name or with a repeated name '" + state.name +
             "'; skipped");
        continue;
      }
      state.length = Number(entry, "length", 0);
      if (state.length < 0) {
        Warn("state '" + state.name + "' has a negative length; 0 is used");
        state.length = 0;
      }
      state.loop = Flag(entry, "loop");
      state.speed = Number(entry, "speed", 1);
      layer.states.push_back(std::move(state));
    }
  }

  void ReadTransitions(const Json& list, const std::vector<AnimatorControllerParameter>& parameters,
                       AnimatorControllerLayer& layer) {
    if (!CheckArray(list, "transitions")) return;
    for (const Json& entry : list) {
      std::string from = Text(entry, "from"), to = Text(entry, "to");
      std::string where = "layer '" + layer.name + "': transition '" + from + "' -> '" + to + "'";
      AnimatorTransition t;
      // "any" is tested before the state names, so a state with that name can be a target but
      // never a source on its own.
      t.from = from == "any" ? AnimatorTransition::kAnyState : IndexOf(layer, from);
      t.to = IndexOf(layer, to);
      // kAnyState and a failed search are both -1, so the text of `from` has to tell them apart.
      if ((t.from < 0 && from != "any") || t.to < 0) {
        Warn(where + " names a state the layer lacks; skipped");
        continue;
      }
      // A negative duration silently becomes 0.
      t.duration = std::max(0.0f, Number(entry, "duration", 0));
      t.offset = Number(entry, "offset", 0);
      // Presence is kept apart from the value because 0 is a usable exit time that differs from
      // having none.
      t.hasExitTime = Member(entry, "exitTime").is_number();
      t.exitTime = Number(entry, "exitTime", 0);
      t.canTransitionToSelf = Flag(entry, "canTransitionToSelf");
      // One bad condition drops the whole transition; keeping the rest would let it fire in cases
      // the asset rules out.
      if (!ReadConditions(Member(entry, "conditions"), parameters, where, t)) continue;
      // With neither, nothing would hold the transition back.
      if (t.conditions.empty() && !t.hasExitTime) {
        Warn(where + " has neither conditions nor an exit time; skipped");
        continue;
      }
      layer.transitions.push_back(std::move(t));
    }
  }

  bool ReadConditions(const Json& list, const std::vector<AnimatorControllerParameter>& parameters,
                      const std::string& where, AnimatorTransition& t) {
    // Absent conditions are fine here; the caller then insists on an exit time.
    if (list.is_null()) return true;
    if (!list.is_array()) {
      Warn(where + ": 'conditions' is not a list; skipped");
      return false;
    }
    for (const Json& entry : list) {
      std::string parameter = Text(entry, "parameter"), mode = Text(entry, "mode");
      AnimatorCondition c;
      auto found =
          std::find_if(parameters.begin(), parameters.end(), [&](const auto& p) { return p.name == parameter; });
      // The order of the tests matters: `found` may be dereferenced only once it is not the end,
      // and Lookup must fill `c.mode` before ModeFits reads it.
      if (found == parameters.end() || !Lookup(kConditionModes, mode, c.mode) || !ModeFits(c.mode, found->type)) {
        Warn(where + ": condition '" + parameter + "' '" + mode + "' does not fit the parameters; skipped");
        return false;
      }
      // The third parameter gives 2. The index stays right because the list is complete by now and
      // moves into the controller in the same order.
      c.parameter = static_cast<int>(found - parameters.begin());
      c.threshold = Number(entry, "threshold", 0);
      t.conditions.push_back(c);
    }
    return true;
  }

  // Views the string owned by Parse, so nothing may be logged once that string has been moved into
  // the controller.
  std::string_view name_;
};
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json, std::string name) {
  ControllerReader reader(name);
  // With exceptions off, malformed text comes back as a discarded value, which the next test
  // catches.
  Json doc = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    reader.Error("not valid JSON");
    return nullptr;
  }
  // A missing or non-text format reads as empty and fails here too.
  if (Text(doc, "format") != kFormat) {
    reader.Error("format is not '" + std::string(kFormat) + "'");
    return nullptr;
  }
  const Json& version = Member(doc, "version");
  // The integer test comes first so that `get` meets only integers; a version written as 1.0 is
  // refused.
  if (!version.is_number_integer() || version.get<int>() != kVersion) {
    reader.Error("unknown version (this build reads version " + std::to_string(kVersion) + ")");
    return nullptr;
  }
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorControllerLayer> layers;
  // `||` runs left to right, so the parameters are complete before any condition looks them up.
  if (!reader.ReadParameters(Member(doc, "parameters"), parameters) ||
      !reader.ReadLayers(Member(doc, "layers"), parameters, layers)) {
    return nullptr;
  }
  return std::make_shared<AnimatorController>(std::move(name), std::move(parameters), std::move(layers));
}

// Gives the same index that conditions store in `parameter`.
int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == parameterName) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view stateName) const {
  // Checked before the cast to an unsigned index; this also covers a controller without layers.
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
