#pragma once
// Clips the graphics below to the shape of the graphic on its object: that
// graphic writes a stencil bit (one per nesting level, up to 8), the ones
// below test it, and the pointer reaches them only inside the mask's rect.

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/MaterialModifier.h"

namespace engine {

class Graphic;
class RectTransform;

class Mask : public Behaviour, public MaterialModifier, public CanvasRaycastFilter {
 public:
  static constexpr int kMaxDepth = 8;  // stencil bits

  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show);
  Graphic* graphic() const;
  RectTransform* rectTransform() const;
  bool MaskEnabled() const { return isActiveAndEnabled() && graphic() != nullptr; }

  // The mask graphic's material: writes this level's stencil bit.
  std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) override;
  // Drawn after the masked graphics to clear the bit again.
  const std::shared_ptr<Material>& unmaskMaterial() const { return unmaskMaterial_; }
  bool IsRaycastLocationValid(const Vector2& screenPoint) const override;

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Fields& fields) override;

 private:
  void NotifyChanged();

  bool showMaskGraphic_ = true;
  std::shared_ptr<Material> maskMaterial_, unmaskMaterial_;
};

}  // namespace engine
