#pragma once
// Settings for a whole subtree: its alpha multiplies into every graphic
// below, and it can make the selectables below non-interactable or let the
// pointer pass through them. Groups nest until one ignores its parents.

#include "engine/core/Component.h"
#include "engine/ui/CanvasRaycastFilter.h"

namespace engine {

class Transform;

class CanvasGroup : public Behaviour, public CanvasRaycastFilter {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  bool IsRaycastLocationValid(const Vector2&) const override { return blocksRaycasts; }

  // Product of the alphas of the enabled groups on `t` and above.
  static float InheritedAlpha(const Transform* t);
  // False when an enabled group on `t` or above is not interactable.
  static bool AllowsInteraction(const Transform* t);

  void Reflect(Fields& fields) override;

 private:
  float alpha_ = 1;
};

}  // namespace engine
