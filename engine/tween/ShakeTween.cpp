// Shakes of a transform's local position or rotation.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {
namespace {

enum class Shaken { Position, Rotation };

// A uniform z with a uniform angle spreads directions evenly over the sphere, without crowding at
// the poles. The max keeps rounding from handing sqrt a negative number when z is near 1 or -1.
Vector3 RandomDirection() {
  const float z = Random::Range(-1.0f, 1.0f);
  const float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

class ShakeTween final : public TweenCore {
 public:
  void Bind(Transform* transform, Shaken what, const Vector3& strength, int vibrato, float randomness, bool fadeOut) {
    transform_ = transform;
    SetTarget(transform);
    what_ = what;
    strength_ = strength;
    // At least one jolt per second, and a turn of at most half a circle either way.
    vibrato_ = std::max(vibrato, 1);
    randomness_ = std::clamp(randomness, 0.0f, 180.0f);
    fadeOut_ = fadeOut;
  }

  // The other fields keep their old values in the pool, since MakeShake binds every body it
  // creates and Bind overwrites them.
  void Reset() override {
    TweenCore::Reset();
    transform_.Reset();
    offsets_.clear();
  }

 protected:
  // Picks the whole path once; Apply only reads it. With vibrato 10 and 0.5 seconds there are 5
  // jolts and 6 offsets, of which 0 and 5 stay zero so the shake begins and ends at the origin.
  // Restart does not run this again, so it replays the same path.
  void Startup() override {
    origin_ = what_ == Shaken::Position ? transform_->localPosition() : transform_->localEulerAngles();
    // Jolts from the origin and back to it; each turns away from the last one.
    const int jolts = std::max(2, static_cast<int>(std::lround(vibrato_ * duration)));
    offsets_.assign(jolts + 1, Vector3::zero);
    Vector3 direction = RandomDirection();
    for (int k = 1; k < jolts; ++k) {
      const Quaternion turn = Quaternion::AngleAxis(Random::Range(-randomness_, randomness_), RandomDirection());
      // Flipping the direction sends each jolt across the origin; randomness 0 therefore shakes
      // along a single line.
      direction = (turn * -direction).normalized();
      // With 5 jolts the fading weights are 0.8, 0.6, 0.4 and 0.2.
      const float weight = fadeOut_ ? 1.0f - static_cast<float>(k) / jolts : 1.0f;
      offsets_[k] = Vector3::Scale(direction, strength_) * weight;
    }
  }

  void Apply(double easedFraction, std::int64_t) override {
    const int jolts = static_cast<int>(offsets_.size()) - 1;
    // The clamp keeps an overshooting ease inside the table. With 5 jolts, fraction 0.5 gives 2.5,
    // halfway between offsets 2 and 3.
    const float at = std::clamp(static_cast<float>(easedFraction), 0.0f, 1.0f) * jolts;
    // At fraction 1 this picks the last segment at its far end, not an index past the table.
    const int k = std::min(static_cast<int>(at), jolts - 1);
    const Vector3 value = origin_ + Vector3::LerpUnclamped(offsets_[k], offsets_[k + 1], at - k);
    if (what_ == Shaken::Position) {
      transform_->SetLocalPosition(value);
    } else {
      transform_->SetLocalEulerAngles(value);
    }
  }

  // The target can be changed through the handle, so the transform written to is checked on its
  // own.
  bool Alive() const override { return TweenCore::Alive() && transform_ != nullptr; }

 private:
  Ref<Transform> transform_;
  Shaken what_ = Shaken::Position;
  Vector3 strength_, origin_;
  int vibrato_ = 10;
  float randomness_ = 90;
  bool fadeOut_ = true;
  std::vector<Vector3> offsets_;  // from the origin, one per jolt, zero at both ends
};

Tween MakeShake(Transform* transform, Shaken what, float seconds, const Vector3& strength, int vibrato,
                float randomness, bool fadeOut) {
  ShakeTween& body = TweenManager::Current().Create<ShakeTween>();
  body.Bind(transform, what, strength, vibrato, randomness, fadeOut);
  body.duration = seconds;
  body.ease = Ease::Linear;
  return Tween(body);
}

}  // namespace

Tween ShakePosition(Transform* transform, float seconds, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut) {
  return MakeShake(transform, Shaken::Position, seconds, strength, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Transform* transform, float seconds, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut) {
  return MakeShake(transform, Shaken::Rotation, seconds, strength, vibrato, randomness, fadeOut);
}

}  // namespace engine::Tweens
