#pragma once
// Scrolls a vertical list so that an item's row comes to the top of the
// view, one frame after it is asked (once the list's layout has placed the
// item). Rows are the item's height apart plus the content's vertical layout
// spacing, below its top padding.

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class ScrollRect;
}

class UIScrollViewNevigation : public engine::Behaviour {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> viewport;
  engine::Ref<engine::RectTransform> content;

  // Nothing when the content or the item is missing, then or a frame later.
  void NevigateVertical(engine::Transform* item);
  void NevigateVertical(engine::RectTransform* item);

  void Reflect(engine::Fields& fields) override;
};
