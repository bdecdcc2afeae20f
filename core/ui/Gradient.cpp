/*
 * Recolours a graphic's vertices by height, reading the mesh out as a triangle stream and writing
 * it back whole.
 */
#include "core/ui/Gradient.h"

#include <algorithm>

#include "engine/core/Fields.h"

void Gradient::ModifyMesh(engine::VertexHelper& vh) {
  if (!isActiveAndEnabled()) return;
  vh.GetUIVertexStream(stream_);
  if (stream_.empty()) return;
  float minY = stream_.front().position.y, maxY = minY;
  for (const engine::UIVertex& v : stream_) {
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  float height = maxY - minY;
  for (engine::UIVertex& v : stream_) {
    // For vertices from y -50 to 50, one at y 0 gets 0.5, an even mix; a flat mesh gets 0 instead
    // of a division by zero.
    v.color = engine::Color::Lerp(bottomColor, topColor, height > 0 ? (v.position.y - minY) / height : 0);
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream_);
}

void Gradient::Reflect(engine::Fields& f) {
  f("topColor", topColor);
  f("bottomColor", bottomColor);
}
