/*
 * Climbs the transform parents to answer how deeply an object is masked and which canvas bounds
 * that count.
 */
#include "engine/ui/MaskUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

int MaskUtilities::GetStencilDepth(const Transform* t, const Transform* stopAfter) {
  int depth = 0;
  // The object's own mask is not counted, so an outermost mask gets depth 0 and one nested in it
  // depth 1.
  if (!t || t == stopAfter) return 0;
  for (const Transform* up = t->parent(); up; up = up->parent()) {
    for (const auto& c : up->gameObject()->components()) {
      if (auto* mask = dynamic_cast<Mask*>(c.get()); mask && mask->MaskEnabled()) {
        ++depth;
        // Several masks on one object make one level.
        break;
      }
    }
    // Tested after counting, so a mask on the stopping object itself still counts.
    if (up == stopAfter) break;
  }
  return depth;
}

Transform* MaskUtilities::FindRootSortOverrideCanvas(const Transform* t) {
  Canvas* found = nullptr;
  for (; t; t = t->parent()) {
    for (const auto& component : t->gameObject()->components()) {
      auto* c = dynamic_cast<Canvas*>(component.get());
      if (!c || !c->isActiveAndEnabled()) continue;
      found = c;
      // The nearest overriding canvas ends the climb; without one, the topmost enabled canvas is
      // left in `found`.
      if (c->overrideSorting) return c->transform();
    }
  }
  return found ? found->transform() : nullptr;
}

void MaskUtilities::NotifyStencilStateChanged(const Component& mask) {
  for (MaskableGraphic* g : mask.GetComponentsInChildren<MaskableGraphic>(true)) g->RecalculateMasking();
}

}  // namespace engine
