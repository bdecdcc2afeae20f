#pragma once
// A component beside a graphic that rewrites the graphic's vertex stream each
// time the mesh is rebuilt (a gradient, an outline). Enabling or disabling it
// marks the graphic's mesh for rebuilding.

#include "engine/core/Component.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Behaviour {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;

  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }

 protected:
  Graphic* graphic() const;

 private:
  void MarkGraphicDirty() const;
};

}  // namespace engine
