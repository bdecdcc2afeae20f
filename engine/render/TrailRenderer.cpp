/*
 * Reflects the trail's settings after the fields of the base renderer.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Fields.h"

namespace engine {

void TrailRenderer::Reflect(Fields& f) {
  Renderer::Reflect(f);
  f("emitting", emitting);
  f("time", time);
  f("startWidth", startWidth);
  f("endWidth", endWidth);
}

}  // namespace engine
