#pragma once
// An invisible graphic that still catches touches: it has a rect and is a
// raycast target, but its mesh is empty.

#include "engine/ui/Graphic.h"

class EmptyImage : public engine::Graphic {
 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override { vh.Clear(); }
};
