#pragma once
// Lets the event system hit the graphics of the canvas on its object: every
// enabled graphic with `raycastTarget` whose rect holds the point and whose
// raycast filters accept it. Graphics of a canvas without one are never hit.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public Behaviour {
 public:
  // Skip graphics turned to face away from the screen.
  bool ignoreReversedGraphics = true;

  Canvas* canvas() const;
  // Appends the graphics hit at `screenPoint`, in no particular order.
  void Raycast(const Vector2& screenPoint, std::vector<Graphic*>& hits) const;

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Fields& fields) override;
};

}  // namespace engine
