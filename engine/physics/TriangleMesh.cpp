/*
 * Takes over the vertex and index arrays, measures their bounds and builds Bullet's tree over
 * them, all in the constructor.
 */
#include "engine/physics/TriangleMesh.h"

#include <btBulletCollisionCommon.h>

namespace engine {

TriangleMesh::TriangleMesh(std::vector<Vector3> vertices, std::vector<int> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
  static_assert(sizeof(Vector3) == 3 * sizeof(btScalar), "vertices are handed to Bullet as they are");
  // Starting from a real vertex rather than zero keeps the origin out of the bounds; front() needs
  // at least one vertex.
  min_ = max_ = vertices_.front();
  for (const Vector3& v : vertices_) {
    min_ = Vector3::Min(min_, v);
    max_ = Vector3::Max(max_, v);
  }
  // Bullet keeps pointers into both vectors, not copies, so neither may be resized while the tree
  // lives.
  array_ = std::make_unique<btTriangleIndexVertexArray>(
      triangleCount(), indices_.data(), static_cast<int>(3 * sizeof(int)), static_cast<int>(vertices_.size()),
      reinterpret_cast<btScalar*>(vertices_.data()), static_cast<int>(sizeof(Vector3)));
  tree_ = std::make_unique<btBvhTriangleMeshShape>(array_.get(), true);
}

TriangleMesh::~TriangleMesh() = default;

}  // namespace engine
