/*
 * Finds the mesh through the object's MeshFilter on every call, so a swapped sharedMesh shows in
 * the next bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

void MeshFilter::Reflect(Fields& f) { f("mesh", sharedMesh); }

Bounds MeshRenderer::localBounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter && filter->sharedMesh ? filter->sharedMesh->bounds : Bounds();
}

}  // namespace engine
