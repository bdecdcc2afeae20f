#pragma once
// A graphic made of spots, rectangles and circles, whose touch area is
// everything but those spots: the tutorial's spotlight. Under a mask that
// hides its own graphic it cuts the lit holes out of a dark cover (see
// RevertMask); touches inside a spot fall through to what lies below.
//
// Rectangles are fractions of the graphic's rect (0..1 on both axes);
// circles are (centre x, centre y, radius), the centre a fraction of the
// rect and the radius a fraction of its height. The touch test works in
// whole-screen fractions, so the two agree when the graphic covers the
// screen. Changing the spots asks for no redraw: re-enable the graphic.

#include <vector>

#include "engine/core/Rect.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/MaskableGraphic.h"

class MutiRect : public engine::MaskableGraphic, public engine::CanvasRaycastFilter {
 public:
  static constexpr int kCircleSegments = 36;

  std::vector<engine::Rect> m_RectList;
  std::vector<engine::Vector3> m_CircleList;

  void AddCircle(const engine::Vector2& center, float radius) { m_CircleList.emplace_back(center.x, center.y, radius); }
  void AddRect(const engine::Rect& rect) { m_RectList.push_back(rect); }
  void Clear() {
    m_RectList.clear();
    m_CircleList.clear();
  }

  // False inside a spot, so the touch goes to what lies below.
  bool IsRaycastLocationValid(const engine::Vector2& screenPoint) const override;
  void Reflect(engine::Fields& fields) override;

 protected:
  // One quad per rectangle and a fan of 36 triangles per circle.
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};
