#pragma once
// The curve of a path tween through its points, measured so that a fraction
// of its length maps to a point: tweens along it keep an even speed. A
// Catmull-Rom curve passes through every point; its length is measured on
// `samplesPerSegment` samples of each segment, its ends continue straight.

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class TweenPath {
 public:
  // Keeps the buffers of an earlier build, so a pooled path tween does not allocate.
  void Build(std::span<const Vector3> points, PathType type, int samplesPerSegment);
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  // The point `distance` along the path, clamped to its ends.
  Vector3 PointAt(float distance) const;

 private:
  // Point at `t` (0..1) of segment `segment`.
  Vector3 Evaluate(int segment, float t) const;

  std::vector<Vector3> points_;
  PathType type_ = PathType::Linear;
  int samples_ = 1;             // per segment
  std::vector<float> lengths_;  // length from the start at each sample
};

}  // namespace engine
