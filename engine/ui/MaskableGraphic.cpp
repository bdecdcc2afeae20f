/*
 * Caches how many masks lie above and turns that depth into a stencil-testing material. Changes
 * only set a stale flag, and the next StencilDepth call recounts and clears it.
 * GetModifiedMaterial reads the depth and holds one material from StencilMaterial at a time,
 * handing the previous one back on replacement and on disable.
 */
#include "engine/ui/MaskableGraphic.h"

#include "engine/core/Fields.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/StencilMaterial.h"

namespace engine {

void MaskableGraphic::SetMaskable(bool on) {
  if (on == maskable_) return;
  maskable_ = on;
  RecalculateMasking();
}

void MaskableGraphic::RecalculateMasking() {
  stencilStale_ = true;
  SetMaterialDirty();
}

int MaskableGraphic::StencilDepth() {
  if (stencilStale_) {
    stencilValue_ =
        maskable_ ? MaskUtilities::GetStencilDepth(transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()))
                  : 0;
    stencilStale_ = false;
  }
  return stencilValue_;
}

std::shared_ptr<Material> MaskableGraphic::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
  int depth = StencilDepth();
  Mask* ownMask = GetComponent<Mask>();
  if (depth <= 0 || (ownMask && ownMask->isActiveAndEnabled())) return baseMaterial;
  // Draw only where every mask above has written its bit.
  int bits = (1 << depth) - 1;
  // Depth 3 gives 8 - 1 = 7, one low bit for each mask above. Keep leaves the stencil values as
  // the masks wrote them.
  auto stencil =
      StencilMaterial::Add(baseMaterial, bits, StencilOp::Keep, CompareFunction::Equal, ColorWriteMask::All, bits, 0);
  StencilMaterial::Remove(maskMaterial_);
  maskMaterial_ = stencil;
  return maskMaterial_;
}

void MaskableGraphic::OnDisable() {
  Graphic::OnDisable();
  StencilMaterial::Remove(maskMaterial_);
  maskMaterial_.reset();
  stencilStale_ = true;
}

void MaskableGraphic::OnCanvasHierarchyChanged() {
  Graphic::OnCanvasHierarchyChanged();
  stencilStale_ = true;
}

void MaskableGraphic::Reflect(Fields& f) {
  Graphic::Reflect(f);
  f("maskable", maskable_);
}

}  // namespace engine
