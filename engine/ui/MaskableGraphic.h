#pragma once
// A graphic that masks above it clip: it draws with a stencil material that
// tests the bits of the masks it sits under. The depth (number of masks
// above, up to the sorting canvas) is cached until the masks change.

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/MaterialModifier.h"

namespace engine {

class MaskableGraphic : public Graphic, public MaterialModifier {
 public:
  bool maskable() const { return maskable_; }
  void SetMaskable(bool on);
  // Masks above this graphic; 0 when not maskable.
  int StencilDepth();
  // A mask above appeared, went or changed: recompute the depth and material.
  void RecalculateMasking();

  std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) override;

  void OnDisable() override;
  void OnCanvasHierarchyChanged() override;
  void Reflect(Fields& fields) override;

 protected:
  // The stencil material made last; released when replaced.
  std::shared_ptr<Material> maskMaterial_;

 private:
  bool maskable_ = true;
  bool stencilStale_ = true;
  int stencilValue_ = 0;
};

}  // namespace engine
