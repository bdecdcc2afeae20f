// Moves along a path through waypoints.

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {
namespace {

// Moves a transform along a path in three stages: Bind stores the inputs, Startup adds the
// starting point and builds the path, and Apply places the transform on it.
class PathTween final : public TweenCore {
 public:
  void Bind(Transform* transform, std::span<const Vector3> waypoints, const PathOptions& options) {
    transform_ = transform;
    SetTarget(transform);
    // Copied because a span owns nothing and the caller's array may be gone before the tween
    // starts.
    waypoints_.assign(waypoints.begin(), waypoints.end());
    options_ = options;
  }

  void Reset() override {
    TweenCore::Reset();
    transform_.Reset();
    waypoints_.clear();
    options_ = {};
  }

 protected:
  void Startup() override {
    // The path starts where the transform stands.
    waypoints_.insert(waypoints_.begin(), options_.local ? transform_->localPosition() : transform_->position());
    path_.Build(waypoints_, options_.type, options_.samplesPerSegment);
  }

  void Apply(double easedFraction, std::int64_t) override {
    // An eased fraction of 0.5 on a path of length 8 asks for the point at 4.
    const Vector3 point = path_.PointAt(static_cast<float>(easedFraction) * path_.length());
    if (options_.local) {
      transform_->SetLocalPosition(point);
    } else {
      transform_->SetPosition(point);
    }
    // The look-at point is compared with the world position even when the path is local. When the
    // two coincide there is no direction to face, so the rotation is left as it is.
    if (options_.lookAt && (*options_.lookAt - transform_->position()).sqrMagnitude() > 0) {
      transform_->LookAt(*options_.lookAt);
    }
  }

  // Startup and Apply use transform_ without a check, so they must not run once this is false.
  bool Alive() const override { return TweenCore::Alive() && transform_ != nullptr; }

 private:
  Ref<Transform> transform_;
  std::vector<Vector3> waypoints_;  // the start is put in front when the tween starts
  PathOptions options_;
  TweenPath path_;
};

}  // namespace

Tween Path(Transform* transform, std::span<const Vector3> waypoints, float seconds, const PathOptions& options) {
  PathTween& body = TweenManager::Current().Create<PathTween>();
  body.Bind(transform, waypoints, options);
  body.duration = seconds;
  return Tween(body);
}

}  // namespace engine::Tweens
