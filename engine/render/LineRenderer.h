#pragma once
// A line through a list of points (a laser, a tracer), in world space unless
// `useWorldSpace` is off (then in the object's space).

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // New points are at the origin.
  void SetPositionCount(int count);
  // An index outside the points is refused with a log line.
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  const std::vector<Vector3>& positions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  bool useWorldSpace = true;
  float startWidth = 1, endWidth = 1;
  Color startColor = Color::white, endColor = Color::white;

  // The world box around the points.
  Bounds bounds() const override;
  void Reflect(Fields& fields) override;

 protected:
  // The box around the points in the space they are written in.
  Bounds localBounds() const override;

 private:
  bool CheckIndex(int index, const char* operation) const;
  std::vector<Vector3> positions_;
};

}  // namespace engine
