// Moves, scales and rotations of transforms.

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {
namespace {

// The cast is unchecked: the properties built on it may be bound to transforms only, which Make
// ensures by taking a Transform pointer.
Transform& AsTransform(Object& object) { return static_cast<Transform&>(object); }

// A whole Vector3 of a transform, and each of its axes alone, from one getter and setter.
template <Vector3 (*Get)(const Transform&), void (*Set)(Transform&, const Vector3&)>
struct TransformVector {
  // Get and Set are template arguments, so the lambdas capture nothing and the properties can be
  // constants shared by every tween.
  static constexpr TweenProperty<Vector3> kWhole{[](Object& o) { return Get(AsTransform(o)); },
                                                 [](Object& o, const Vector3& v) { Set(AsTransform(o), v); }};

  template <int Axis>
  static constexpr TweenProperty<float> kAxis{[](Object& o) { return Get(AsTransform(o))[Axis]; },
                                              [](Object& o, const float& value) {
                                                // Reads the vector afresh on each write and replaces
                                                // one component, so MoveX and MoveY can run on one
                                                // transform together. A tween of the whole vector
                                                // writes all three axes and would overwrite them.
                                                Transform& t = AsTransform(o);
                                                Vector3 v = Get(t);
                                                v[Axis] = value;
                                                Set(t, v);
                                              }};
};

// These wrap the member functions as free functions of one shape, which is what TransformVector's
// template parameters accept.
Vector3 WorldPosition(const Transform& t) { return t.position(); }
void SetWorldPosition(Transform& t, const Vector3& v) { t.SetPosition(v); }
Vector3 LocalPosition(const Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
Vector3 LocalScale(const Transform& t) { return t.localScale(); }
void SetLocalScale(Transform& t, const Vector3& v) { t.SetLocalScale(v); }
Vector3 WorldEuler(const Transform& t) { return t.eulerAngles(); }
void SetWorldEuler(Transform& t, const Vector3& v) { t.SetEulerAngles(v); }
Vector3 LocalEuler(const Transform& t) { return t.localEulerAngles(); }
void SetLocalEuler(Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }

using Positions = TransformVector<WorldPosition, SetWorldPosition>;
using LocalPositions = TransformVector<LocalPosition, SetLocalPosition>;
using Scales = TransformVector<LocalScale, SetLocalScale>;
using Eulers = TransformVector<WorldEuler, SetWorldEuler>;
using LocalEulers = TransformVector<LocalEuler, SetLocalEuler>;

// Rotations as quaternions bypass Euler angles altogether; LookAt uses the world one too.
constexpr TweenProperty<Quaternion> kWorldRotation{
    [](Object& o) { return AsTransform(o).rotation(); },
    [](Object& o, const Quaternion& q) { AsTransform(o).SetRotation(q); }};
constexpr TweenProperty<Quaternion> kLocalRotation{
    [](Object& o) { return AsTransform(o).localRotation(); },
    [](Object& o, const Quaternion& q) { AsTransform(o).SetLocalRotation(q); }};

// Euler angles; in Fast mode each angle's change is folded into -180..180 once the start is known.
class EulerTween final : public ValueTween<Vector3> {
 public:
  // Read in Startup, so it has to be set before the tween first runs; MakeEuler sets it right
  // after creating the body.
  RotateMode mode = RotateMode::Fast;

  // Bodies are reused, so a mode left over from the last user must not reach the next one.
  void Reset() override {
    ValueTween::Reset();
    mode = RotateMode::Fast;
  }

 protected:
  void Startup() override {
    // The base goes first: the folding below needs the captured start value.
    ValueTween::Startup();
    if (mode != RotateMode::Fast) return;
    // From 350 to 10 the change is 20, so the end becomes 370 and the turn is 20 degrees forward
    // rather than 340 back. The end may thus lie outside 0..360. Other modes keep the angles as
    // given and can turn further than half a circle.
    for (int axis = 0; axis < 3; ++axis) end_[axis] = start_[axis] + Mathf::DeltaAngle(start_[axis], end_[axis]);
  }
};

// Faces a point: the end rotation is found once the start position is known.
class LookAtTween final : public ValueTween<Quaternion> {
 public:
  // World position to face and the direction to keep upward; both are read once, in Startup.
  Vector3 point, up = Vector3::up;

  void Reset() override {
    ValueTween::Reset();
    point = Vector3::zero;
    up = Vector3::up;
  }

 protected:
  void Startup() override {
    ValueTween::Startup();
    // Measured from where the transform stands when the tween first runs, after any delay or
    // earlier moves in a sequence. Later movement of the transform does not change the end
    // rotation.
    const Vector3 direction = point - AsTransform(object()).position();
    // A transform already at the point has no direction to face, so it keeps its start rotation.
    end_ = direction.sqrMagnitude() > 0 ? Quaternion::LookRotation(direction, up) : start_;
  }
};

// Returns the body itself, not a handle, so callers can set fields of their own body type before
// it runs. T is the animated value and Body the pooled class; a special body is named explicitly,
// as in Make<Vector3, EulerTween>.
template <class T, class Body = ValueTween<T>>
Body& Make(Transform* transform, const TweenProperty<T>& property, const T& to, float seconds) {
  Body& body = TweenManager::Current().Create<Body>();
  body.Bind(transform, property);
  body.SetEnd(to);
  body.duration = seconds;
  return body;
}

// For properties that need nothing beyond ValueTween; T follows from the property, a float for one
// axis and a Vector3 for all three.
template <class T>
Tween MakeTween(Transform* transform, const TweenProperty<T>& property, const T& to, float seconds) {
  return Tween(Make(transform, property, to, seconds));
}

// Shared by the world and local rotations, which differ only in the property passed in.
Tween MakeEuler(Transform* transform, const TweenProperty<Vector3>& property, const Vector3& euler, float seconds,
                RotateMode mode) {
  EulerTween& body = Make<Vector3, EulerTween>(transform, property, euler, seconds);
  body.mode = mode;
  return Tween(body);
}

}  // namespace

// The value given is the absolute place to end at, not an offset. The start is read when the tween
// first runs, so the distance covered depends on where the transform is by then.
Tween Move(Transform* transform, const Vector3& to, float seconds) {
  return MakeTween(transform, Positions::kWhole, to, seconds);
}
// Only x is animated; y and z keep whatever value they have at each write.
Tween MoveX(Transform* transform, float to, float seconds) {
  return MakeTween(transform, Positions::kAxis<0>, to, seconds);
}
Tween MoveY(Transform* transform, float to, float seconds) {
  return MakeTween(transform, Positions::kAxis<1>, to, seconds);
}
Tween MoveZ(Transform* transform, float to, float seconds) {
  return MakeTween(transform, Positions::kAxis<2>, to, seconds);
}
// The same as Move but through the local position, so the end is given in the parent's space.
Tween LocalMove(Transform* transform, const Vector3& to, float seconds) {
  return MakeTween(transform, LocalPositions::kWhole, to, seconds);
}
Tween LocalMoveX(Transform* transform, float to, float seconds) {
  return MakeTween(transform, LocalPositions::kAxis<0>, to, seconds);
}
Tween LocalMoveY(Transform* transform, float to, float seconds) {
  return MakeTween(transform, LocalPositions::kAxis<1>, to, seconds);
}
Tween LocalMoveZ(Transform* transform, float to, float seconds) {
  return MakeTween(transform, LocalPositions::kAxis<2>, to, seconds);
}
Tween Scale(Transform* transform, const Vector3& to, float seconds) {
  return MakeTween(transform, Scales::kWhole, to, seconds);
}
// One factor for all axes: 1.3 ends at (1.3, 1.3, 1.3), whatever proportions the scale had at the
// start.
Tween Scale(Transform* transform, float uniform, float seconds) {
  return Scale(transform, Vector3(uniform, uniform, uniform), seconds);
}
Tween ScaleX(Transform* transform, float to, float seconds) {
  return MakeTween(transform, Scales::kAxis<0>, to, seconds);
}
Tween ScaleY(Transform* transform, float to, float seconds) {
  return MakeTween(transform, Scales::kAxis<1>, to, seconds);
}
Tween ScaleZ(Transform* transform, float to, float seconds) {
  return MakeTween(transform, Scales::kAxis<2>, to, seconds);
}

// In Fast mode each axis takes its own shorter way round; for a turn beyond 180 degrees on an axis
// pass another mode.
Tween Rotate(Transform* transform, const Vector3& euler, float seconds, RotateMode mode) {
  return MakeEuler(transform, Eulers::kWhole, euler, seconds, mode);
}
Tween LocalRotate(Transform* transform, const Vector3& euler, float seconds, RotateMode mode) {
  return MakeEuler(transform, LocalEulers::kWhole, euler, seconds, mode);
}
// Takes the end as a quaternion, so no RotateMode applies and full turns cannot be expressed.
Tween RotateQuaternion(Transform* transform, const Quaternion& to, float seconds) {
  return MakeTween(transform, kWorldRotation, to, seconds);
}
Tween LocalRotateQuaternion(Transform* transform, const Quaternion& to, float seconds) {
  return MakeTween(transform, kLocalRotation, to, seconds);
}

Tween LookAt(Transform* transform, const Vector3& worldPoint, float seconds, const Vector3& up) {
  // The identity end is only a placeholder: Startup replaces it before the first value is applied.
  LookAtTween& body = Make<Quaternion, LookAtTween>(transform, kWorldRotation, Quaternion::identity, seconds);
  body.point = worldPoint;
  body.up = up;
  return Tween(body);
}

}  // namespace engine::Tweens
