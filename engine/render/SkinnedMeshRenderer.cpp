/*
 * Reflects the mesh after the fields of the base renderer.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Fields.h"

namespace engine {

void SkinnedMeshRenderer::Reflect(Fields& f) {
  Renderer::Reflect(f);
  f("mesh", sharedMesh);
}

}  // namespace engine
