/*
 * Builds the mesh from the listed spots scaled to the graphic's rect, and answers the touch test
 * from the same lists scaled to the screen.
 */
#include "core/ui/MutiRect.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/platform/Screen.h"

using engine::Vector2;
using engine::Vector3;

void MutiRect::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  const engine::Rect r = GetPixelAdjustedRect();
  const engine::Color& c = color();
  for (const engine::Rect& spot : m_RectList) {
    // In a rect with x -100 and width 200, a spot at 0.25 that is 0.5 wide spans -50 to 50.
    float x0 = r.x + r.width * spot.x, x1 = r.x + r.width * (spot.x + spot.width);
    float y0 = r.y + r.height * spot.y, y1 = r.y + r.height * (spot.y + spot.height);
    vh.AddUIVertexQuad(
        {engine::UIVertex{Vector3(x0, y0), c, Vector2(0, 0)}, engine::UIVertex{Vector3(x0, y1), c, Vector2(0, 1)},
         engine::UIVertex{Vector3(x1, y1), c, Vector2(1, 1)}, engine::UIVertex{Vector3(x1, y0), c, Vector2(1, 0)}});
  }
  for (const Vector3& circle : m_CircleList) {
    // Earlier spots have already added vertices, so this fan's indices count from here; it must be
    // read before the centre is added.
    int centre = vh.currentVertCount();
    Vector3 middle(r.x + r.width * circle.x, r.y + r.height * circle.y);
    float radius = circle.z * r.height;
    vh.AddVert(middle, c, Vector2::zero);
    for (int k = 0; k < kCircleSegments; ++k) {
      float angle = engine::Mathf::Deg2Rad * (360.0f / kCircleSegments) * static_cast<float>(k);
      vh.AddVert(middle + Vector3(std::cos(angle), std::sin(angle)) * radius, c, Vector2::zero);
    }
    for (int k = 0; k + 1 < kCircleSegments; ++k) vh.AddTriangle(centre, centre + k + 2, centre + k + 1);
    // The loop stops at the last rim vertex; this triangle joins it back to the first and closes
    // the circle.
    vh.AddTriangle(centre, centre + 1, centre + kCircleSegments);
  }
}

bool MutiRect::IsRaycastLocationValid(const Vector2& screenPoint) const {
  float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
  Vector2 p(screenPoint.x / w, screenPoint.y / h);
  for (const engine::Rect& spot : m_RectList) {
    if (spot.Contains(p)) return false;
  }
  for (const Vector3& circle : m_CircleList) {
    float radius = circle.z * h;
    // Measured in pixels, so the circle stays round whatever the screen's proportions; a point
    // exactly on the edge is outside the spot.
    if ((screenPoint - Vector2(circle.x * w, circle.y * h)).sqrMagnitude() < radius * radius) return false;
  }
  return true;
}

void MutiRect::Reflect(engine::Fields& f) {
  MaskableGraphic::Reflect(f);
  f("m_RectList", m_RectList);
  f("m_CircleList", m_CircleList);
}
