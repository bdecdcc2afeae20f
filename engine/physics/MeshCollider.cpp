/*
 * Holds vertices and triangle indices and builds a scaled TriangleMesh from them on demand. New
 * data only marks the built mesh as stale; the next WorldShape call builds it through MeshAt,
 * which keeps the result for the scale it was made at.
 */
#include "engine/physics/MeshCollider.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  // Cleared before Changed(), so that a shape asked for from there on is built from the new
  // arrays.
  meshBuilt_ = false;
  Changed();
}

void MeshCollider::OnAfterDeserialize() {
  meshBuilt_ = false;
  Collider::OnAfterDeserialize();
}

bool MeshCollider::WorldShape(ColliderShape& shape) const {
  shape = PosedShape(ColliderShape::Kind::Mesh, Vector3::zero);
  shape.mesh = MeshAt(transform()->lossyScale());
  // False tells PhysicsWorld to leave the collider unbound until it changes.
  return shape.mesh != nullptr;
}

std::shared_ptr<const TriangleMesh> MeshCollider::MeshAt(const Vector3& scale) const {
  // A null mesh_ is a kept result too, so unusable data is not gone through again at the same
  // scale.
  if (meshBuilt_ && meshScale_ == scale) return mesh_;
  bool firstBuild = !meshBuilt_;  // report bad data once, not again at every scale
  meshBuilt_ = true;
  meshScale_ = scale;
  mesh_.reset();
  const std::string who = "MeshCollider of '" + name() + "'";
  if (triangles_.size() % 3 != 0 && firstBuild) {
    Debug::LogError(who + ": " + std::to_string(triangles_.size()) +
                    " triangle indices are not a whole number of triangles; the last ones are ignored");
  }
  std::vector<Vector3> scaled;
  scaled.reserve(vertices_.size());
  for (const Vector3& v : vertices_) scaled.push_back(Vector3::Scale(v, scale));
  // A mirroring scale turns the faces around; swapping two corners turns them back.
  bool mirrored = scale.x * scale.y * scale.z < 0;
  std::vector<int> indices;
  indices.reserve(triangles_.size());
  const int vertexCount = static_cast<int>(vertices_.size());
  // With 7 indices t takes the values 0 and 3, and the seventh index is never read.
  for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) {
      if (firstBuild) {
        Debug::LogError(who + ": triangle " + std::to_string(t / 3) + " names a vertex outside the " +
                        std::to_string(vertexCount) + " vertices; it is ignored");
      }
      continue;
    }
    // Scale (-1, 1, 1) has the product -1, so corners 0, 1, 2 are stored as 0, 2, 1; scale (-1,
    // -1, 1) has the product 1 and keeps the order.
    indices.insert(indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
  }
  if (!indices.empty()) mesh_ = std::make_shared<TriangleMesh>(std::move(scaled), std::move(indices));
  return mesh_;
}

void MeshCollider::Reflect(Fields& fields) {
  Collider::Reflect(fields);
  fields("vertices", vertices_);
  fields("triangles", triangles_);
}

}  // namespace engine
