/*
 * Build turns the waypoints into a table of running lengths at even steps of each segment's
 * parameter, and PointAt searches that table to turn a distance back into a segment and a
 * parameter. Both use Evaluate, so the table measures the same curve that the lookups walk. Until
 * Build has been given points, PointAt answers zero.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

void TweenPath::Build(std::span<const Vector3> points, PathType type, int samplesPerSegment) {
  points_.assign(points.begin(), points.end());
  type_ = type;
  // One sample measures a straight segment exactly. The floor of 1 keeps the divisions by samples_
  // here and in PointAt valid.
  samples_ = type == PathType::CatmullRom ? std::max(samplesPerSegment, 1) : 1;
  lengths_.clear();
  if (points_.empty()) return;
  lengths_.push_back(0);
  Vector3 last = points_.front();
  const int segments = static_cast<int>(points_.size()) - 1;
  for (int segment = 0; segment < segments; ++segment) {
    for (int k = 1; k <= samples_; ++k) {
      const Vector3 p = Evaluate(segment, static_cast<float>(k) / samples_);
      lengths_.push_back(lengths_.back() + Vector3::Distance(last, p));
      last = p;
    }
  }
}

Vector3 TweenPath::PointAt(float distance) const {
  if (points_.size() < 2 || length() <= 0) return points_.empty() ? Vector3::zero : points_.front();
  distance = std::clamp(distance, 0.0f, length());
  // The first sample at or beyond `distance`, then the fraction between it and the one before.
  const auto at = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
  // Searching from the second entry keeps this at 0 or more. With 10 samples per segment, a hit on
  // entry 24 gives sample 23: segment 2, t = (3 + within) / 10.
  const int sample = static_cast<int>(at - lengths_.begin()) - 1;
  const float span = lengths_[sample + 1] - lengths_[sample];
  const float within = span > 0 ? (distance - lengths_[sample]) / span : 0.0f;
  const int segment = sample / samples_;
  return Evaluate(segment, (static_cast<float>(sample % samples_) + within) / samples_);
}

Vector3 TweenPath::Evaluate(int segment, float t) const {
  const Vector3& p1 = points_[segment];
  const Vector3& p2 = points_[segment + 1];
  if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, t);
  // The neighbours beyond the ends are mirrored, so the curve leaves and arrives straight.
  const int last = static_cast<int>(points_.size()) - 1;
  // With just two points, 0 and 10, the mirrored neighbours are -10 and 20 and the cubic reduces
  // to 10t, a straight line.
  const Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
  const Vector3 p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2.0f - p1;
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                 (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3);
}

}  // namespace engine
