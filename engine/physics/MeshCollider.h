#pragma once
// A triangle mesh in its transform's space: `triangles` holds three indices
// into `vertices` per triangle. Faces are one-sided: the front is the side
// from which a triangle's corners run clockwise. Casts from behind pass.
// On a rigid body the mesh is simulated as its convex hull; queries always
// test the triangles.

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
 public:
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

  bool WorldShape(ColliderShape& shape) const override;
  void Reflect(Fields& fields) override;
  void OnAfterDeserialize() override;

 private:
  // The triangles at `scale`, or null when none is usable.
  std::shared_ptr<const TriangleMesh> MeshAt(const Vector3& scale) const;

  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  mutable std::shared_ptr<const TriangleMesh> mesh_;
  mutable Vector3 meshScale_;
  mutable bool meshBuilt_ = false;
};

}  // namespace engine
