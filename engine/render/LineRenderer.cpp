/*
 * Keeps the line's points in positions_ and derives its box from them on demand, so moving a point
 * needs no update step. Access by index goes through CheckIndex, which logs and lets the caller
 * carry on.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

namespace engine {

// A negative count is clamped to 0 first, as the cast to size_t would turn it into a huge size.
// Shrinking from 5 to 3 keeps points 0 to 2.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

bool LineRenderer::CheckIndex(int index, const char* operation) const {
  if (index >= 0 && index < positionCount()) return true;
  Debug::LogError(std::string("LineRenderer.") + operation + " on " + name() + ": index " + std::to_string(index) +
                  " is outside its " + std::to_string(positionCount()) + " positions");
  return false;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (CheckIndex(index, "SetPosition")) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return CheckIndex(index, "GetPosition") ? positions_[static_cast<std::size_t>(index)] : Vector3::zero;
}

Bounds LineRenderer::localBounds() const {
  if (positions_.empty()) return {};
  // Starting at the first point keeps the origin out of the box when the line is elsewhere.
  Bounds box(positions_.front(), Vector3::zero);
  for (const Vector3& p : positions_) box.Encapsulate(p);
  return box;
}

Bounds LineRenderer::bounds() const { return useWorldSpace ? localBounds() : Renderer::bounds(); }

void LineRenderer::Reflect(Fields& f) {
  Renderer::Reflect(f);
  f("positions", positions_);
  f("useWorldSpace", useWorldSpace);
  f("startWidth", startWidth);
  f("endWidth", endWidth);
  f("startColor", startColor);
  f("endColor", endColor);
}

}  // namespace engine
