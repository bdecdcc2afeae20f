/*
 * Builds a UiMesh by appending, and converts it to and from a flat triangle list. Triangles name
 * vertices by position in the array, so their vertices have to be added first.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/core/Debug.h"

namespace engine {

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
  int count = currentVertCount();
  // The three indices are checked before any is stored, so a bad one leaves the list in whole
  // triangles.
  for (int i : {idx0, idx1, idx2}) {
    if (i < 0 || i >= count) {
      Debug::LogError("VertexHelper: triangle index " + std::to_string(i) + " outside " + std::to_string(count) +
                      " vertices; triangle left out");
      return;
    }
  }
  mesh_.indices.insert(mesh_.indices.end(), {idx0, idx1, idx2});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  // Taken before the vertices go in: with 8 already present the triangles are 8, 9, 10 and 10, 11,
  // 8.
  int first = currentVertCount();
  for (const UIVertex& v : quad) AddVert(v);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddRectQuad(const Rect& p, const Rect& uv, const Color& color) {
  AddUIVertexQuad({UIVertex{Vector3(p.xMin(), p.yMin()), color, Vector2(uv.xMin(), uv.yMin())},
                   UIVertex{Vector3(p.xMin(), p.yMax()), color, Vector2(uv.xMin(), uv.yMax())},
                   UIVertex{Vector3(p.xMax(), p.yMax()), color, Vector2(uv.xMax(), uv.yMax())},
                   UIVertex{Vector3(p.xMax(), p.yMin()), color, Vector2(uv.xMax(), uv.yMin())}});
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(mesh_.indices.size());
  // Shared vertices are copied per use, so a quad's 4 become 6.
  for (int i : mesh_.indices) stream.push_back(mesh_.vertices[static_cast<std::size_t>(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  // Leftover vertices are dropped: a stream of 7 gives two triangles.
  for (std::size_t i = 0; i + 2 < stream.size(); i += 3) {
    int first = currentVertCount();
    AddVert(stream[i]);
    AddVert(stream[i + 1]);
    AddVert(stream[i + 2]);
    mesh_.indices.insert(mesh_.indices.end(), {first, first + 1, first + 2});
  }
}

}  // namespace engine
