#pragma once
// Triangles of a mesh collider at one scale, with Bullet's tree over them.
// Shared by the collider and the physics world; never changed once built.

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class btTriangleIndexVertexArray;
class btBvhTriangleMeshShape;

namespace engine {

class TriangleMesh {
 public:
  // `indices` in threes; every index must name a vertex. At least one triangle.
  TriangleMesh(std::vector<Vector3> vertices, std::vector<int> indices);
  ~TriangleMesh();
  TriangleMesh(const TriangleMesh&) = delete;
  TriangleMesh& operator=(const TriangleMesh&) = delete;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  // Bullet's tree queries are not const, though they change nothing.
  btBvhTriangleMeshShape& tree() const { return *tree_; }
  const Vector3& localMin() const { return min_; }
  const Vector3& localMax() const { return max_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> indices_;
  Vector3 min_, max_;
  std::unique_ptr<btTriangleIndexVertexArray> array_;
  std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

}  // namespace engine
