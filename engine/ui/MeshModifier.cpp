/*
 * Finds the graphic through GetComponent and marks its vertices dirty, or does nothing when there
 * is none.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::graphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::MarkGraphicDirty() const {
  if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine
