#pragma once
// Tweening: values that move over time with an ease.
//
// Style. Tweens are made by the free functions of `engine::Tweens`, one per
// kind of value (Move, LocalMoveY, Scale, Rotate, Path, ShakePosition, To,
// DelayedCall, CreateSequence, ...). Each returns a Tween handle whose setters
// chain; the tween starts running on its own in the engine's late step, from
// the value it finds there:
//
//   Tweens::LocalMoveX(button, 200, 0.4f).SetEase(Ease::Linear).OnComplete([this] { ShowClaim(); });
//   Tweens::Kill(button);  // every tween of the button, sequences that move it included
//
// Durations and delays are seconds of scaled game time unless SetUpdate(true)
// asks for unscaled time. Every tween eases with kDefaultEase (OutQuad)
// unless given another; sequences run linearly. A tween's target is the
// object it changes (the transform for transform tweens); Tweens::Kill finds
// tweens by it, and once it is destroyed the tween ends without callbacks.
//
// Other modules add their own shortcuts to this namespace in a few lines each:
// a TweenProperty of their component, handed to To together with the
// component (see ValueTween.h).
//
//   Tween Fade(CanvasGroup* group, float alpha, float seconds) {
//     static constexpr TweenProperty<float> kAlpha{
//         [](Object& o) { return static_cast<CanvasGroup&>(o).alpha(); },
//         [](Object& o, const float& a) { static_cast<CanvasGroup&>(o).SetAlpha(a); }};
//     return Tweens::To(group, kAlpha, alpha, seconds);
//   }

#include <functional>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Transform;

enum class RotateMode {
  Fast,           // each Euler angle turns the shorter way, never more than 180 degrees
  FastBeyond360,  // the Euler angles move as given: 0 to 720 spins twice
};

struct PathOptions {
  PathType type = PathType::Linear;
  int samplesPerSegment = 10;     // Catmull-Rom only: more samples, steadier speed
  bool local = false;             // waypoints in the parent's space
  std::optional<Vector3> lookAt;  // a world point the transform keeps facing
};

namespace Tweens {

// ---- transforms (the target is the transform)
Tween Move(Transform* transform, const Vector3& to, float seconds);
Tween MoveX(Transform* transform, float to, float seconds);
Tween MoveY(Transform* transform, float to, float seconds);
Tween MoveZ(Transform* transform, float to, float seconds);
Tween LocalMove(Transform* transform, const Vector3& to, float seconds);
Tween LocalMoveX(Transform* transform, float to, float seconds);
Tween LocalMoveY(Transform* transform, float to, float seconds);
Tween LocalMoveZ(Transform* transform, float to, float seconds);
Tween Scale(Transform* transform, const Vector3& to, float seconds);  // local scale
Tween Scale(Transform* transform, float uniform, float seconds);
Tween ScaleX(Transform* transform, float to, float seconds);
Tween ScaleY(Transform* transform, float to, float seconds);
Tween ScaleZ(Transform* transform, float to, float seconds);
// To world (or local) Euler angles in degrees.
Tween Rotate(Transform* transform, const Vector3& euler, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, const Vector3& euler, float seconds, RotateMode mode = RotateMode::Fast);
// To a rotation, the shortest way round.
Tween RotateQuaternion(Transform* transform, const Quaternion& to, float seconds);
Tween LocalRotateQuaternion(Transform* transform, const Quaternion& to, float seconds);
// Turns to face `worldPoint` (as it is when the tween starts), the shortest way round.
Tween LookAt(Transform* transform, const Vector3& worldPoint, float seconds, const Vector3& up = Vector3::up);
// From where the transform stands through `waypoints` at an even speed.
Tween Path(Transform* transform, std::span<const Vector3> waypoints, float seconds, const PathOptions& options = {});
// Shakes the local position (or local Euler angles, in degrees) about where it
// stands and comes back there: `vibrato` jolts a second, each within
// `strength` per axis and turned up to `randomness` degrees from the opposite
// of the last; `fadeOut` weakens them towards the end. Linear unless eased.
Tween ShakePosition(Transform* transform, float seconds, const Vector3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float seconds, const Vector3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

// ---- any value: float, Vector2, Vector3 or Color
// A property of `target`; allocation-free.
template <class T>
Tween To(Object* target, const TweenProperty<T>& property, const std::type_identity_t<T>& to, float seconds);
// Through a getter and a setter; `target`, when given, is the tween's target.
template <class T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(const T&)>> setter,
         const T& to, float seconds, Object* target = nullptr);

// ---- time
// Calls `callback` after `seconds`; a tween, so it can be killed, paused or given a target.
Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaledTime = false);
Sequence CreateSequence();

// ---- by target or id (top-level tweens; a sequence counts when it moves the target)
// Returns how many tweens were killed; `complete` jumps each to its end first.
int Kill(const Object* target, bool complete = false);
int KillById(int id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object* target);
// Top-level tweens alive in the current engine.
int ActiveCount();

}  // namespace Tweens
}  // namespace engine
