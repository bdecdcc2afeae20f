#pragma once
// A deformed mesh (a character's body). Headless there is no skinning: the
// mesh's own bounds stand for the posed body.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;

  void Reflect(Fields& fields) override;

 protected:
  Bounds localBounds() const override { return sharedMesh ? sharedMesh->bounds : Bounds(); }
};

}  // namespace engine
