#pragma once
// A tween of one value from where it stands when the tween starts to an end
// value: a float, Vector2, Vector3, Color or rotation. The value is read and
// written either through a TweenProperty of an engine object (two plain
// functions, so making and running one allocates nothing) or through a getter
// and setter of any kind.

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A value of an engine object, read and written by two captureless functions
// that are handed the object the tween was made for.
template <class T>
struct TweenProperty {
  T (*get)(Object& object);
  void (*set)(Object& object, const T& value);
};

// Unclamped, so that Back and Elastic eases overshoot.
template <class T>
T TweenLerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
inline Quaternion TweenLerp(const Quaternion& from, const Quaternion& to, float t) {
  return glm::normalize(glm::slerp(glm::quat(from), glm::quat(to), t));  // the shortest way round
}

template <class T>
class ValueTween : public TweenCore {
 public:
  // Reads and writes `property` of `object`, which is also the tween's target.
  void Bind(Object* object, const TweenProperty<T>& property) {
    object_ = object;
    property_ = property;
    SetTarget(object);
  }
  void Bind(std::function<T()> getter, std::function<void(const T&)> setter) {
    getter_ = std::move(getter);
    setter_ = std::move(setter);
  }
  void SetEnd(const T& end) { end_ = end; }

  void Reset() override {
    TweenCore::Reset();
    object_.Reset();
    property_ = {};
    getter_ = nullptr;
    setter_ = nullptr;
    start_ = end_ = T{};
  }

 protected:
  void Startup() override { start_ = Read(); }
  void Apply(double easedFraction, std::int64_t) override {
    Write(TweenLerp(start_, end_, static_cast<float>(easedFraction)));
  }
  bool Alive() const override { return TweenCore::Alive() && (!property_.get || object_ != nullptr); }

  // What the property acts on; only while the tween is alive.
  Object& object() const { return *object_; }
  T Read() const { return property_.get ? property_.get(*object_) : (getter_ ? getter_() : T{}); }
  void Write(const T& value) {
    if (property_.set) {
      property_.set(*object_, value);
    } else if (setter_) {
      setter_(value);
    }
  }

  T start_{}, end_{};

 private:
  Ref<Object> object_;
  TweenProperty<T> property_{};
  std::function<T()> getter_;
  std::function<void(const T&)> setter_;
};

}  // namespace engine
