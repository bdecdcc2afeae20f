#pragma once
// Builds a graphic's mesh: vertices with position (local units of the
// graphic's rect), colour and texture coordinate, and triangles over them.

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

namespace engine {

struct UIVertex {
  Vector3 position;
  Color color = Color::white;
  Vector2 uv0;
};

struct UiMesh {
  std::vector<UIVertex> vertices;
  std::vector<int> indices;  // three per triangle
};

class VertexHelper {
 public:
  void Clear() {
    mesh_.vertices.clear();
    mesh_.indices.clear();
  }
  int currentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }

  void AddVert(const Vector3& position, const Color& color, const Vector2& uv0) {
    mesh_.vertices.push_back({position, color, uv0});
  }
  void AddVert(const UIVertex& v) { mesh_.vertices.push_back(v); }
  void AddTriangle(int idx0, int idx1, int idx2);
  // Four corners in order round the quad; two triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
  // An axis-aligned quad with texture coordinates spanning `uv`.
  void AddRectQuad(const Rect& position, const Rect& uv, const Color& color);

  // Every triangle's three vertices in turn, for effects that rewrite the mesh.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  // Appends a triangle list in the form GetUIVertexStream gives.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

  const UiMesh& mesh() const { return mesh_; }

 private:
  UiMesh mesh_;
};

}  // namespace engine
