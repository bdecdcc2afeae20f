#pragma once
// A mesh drawn with the renderer's materials: MeshFilter holds the mesh,
// MeshRenderer draws the filter's mesh on the same object.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  void Reflect(Fields& fields) override;
};

class MeshRenderer : public Renderer {
 protected:
  // The filter's mesh bounds; a point when the object has no filter or mesh.
  Bounds localBounds() const override;
};

}  // namespace engine
