// Tweens of any value, delayed calls, sequences, and kills by target or id.

#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tweens {
namespace {

// Runs nothing but time; its OnComplete is the call.
class IntervalTween final : public TweenCore {
 protected:
  void Apply(double, std::int64_t) override {}
};

// Create has already put the body on the top-level list, so both To overloads must bind it before
// the next update, when the tween would read its start value.
template <class T>
ValueTween<T>& MakeValue(const T& to, float seconds) {
  auto& body = TweenManager::Current().Create<ValueTween<T>>();
  body.SetEnd(to);
  body.duration = seconds;
  return body;
}

}  // namespace

// T is deduced from the property alone, so `to` may be anything that converts, such as an int for
// a float property.
template <class T>
Tween To(Object* target, const TweenProperty<T>& property, const std::type_identity_t<T>& to, float seconds) {
  ValueTween<T>& body = MakeValue(to, seconds);
  body.Bind(target, property);
  return Tween(body);
}

// Here T comes from `to` alone; the getter and setter are kept out of deduction so that plain
// lambdas convert to std::function.
template <class T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(const T&)>> setter,
         const T& to, float seconds, Object* target) {
  ValueTween<T>& body = MakeValue(to, seconds);
  body.Bind(std::move(getter), std::move(setter));
  // This Bind overload sets no target, so without this line Kill by target could not find the
  // tween.
  body.SetTarget(target);
  return Tween(body);
}

// The To templates are defined in this source file, so other files can link only against the types
// instantiated here. A new value type needs its own line below.
#define SANDBAG_TWEEN_VALUE_TYPE(T)                                        \
  template Tween To<T>(Object*, const TweenProperty<T>&, const T&, float); \
  template Tween To<T>(std::function<T()>, std::function<void(const T&)>, const T&, float, Object*);
SANDBAG_TWEEN_VALUE_TYPE(float)
SANDBAG_TWEEN_VALUE_TYPE(Vector2)
SANDBAG_TWEEN_VALUE_TYPE(Vector3)
SANDBAG_TWEEN_VALUE_TYPE(Color)
#undef SANDBAG_TWEEN_VALUE_TYPE

Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaledTime) {
  auto& body = TweenManager::Current().Create<IntervalTween>();
  body.duration = seconds;
  body.unscaledTime = unscaledTime;
  body.onComplete = std::move(callback);
  return Tween(body);
}

Sequence CreateSequence() { return Sequence(TweenManager::Current().Create<SequenceCore>()); }

// Each of these acts on the current engine's manager alone, and even a query makes that manager if
// it did not exist yet.
int Kill(const Object* target, bool complete) { return TweenManager::Current().KillTarget(target, complete); }
int KillById(int id, bool complete) { return TweenManager::Current().KillId(id, complete); }
int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
bool IsTweening(const Object* target) { return TweenManager::Current().IsTweening(target); }
int ActiveCount() { return TweenManager::Current().activeCount(); }

}  // namespace engine::Tweens
