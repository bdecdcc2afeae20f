/*
 * Makes the pair of stencil materials that open and close a mask, and limits pointer hits to its
 * rect. The number of masks above picks the stencil bit, so a change in one mask affects those
 * nested in it; enabling or disabling therefore notifies the maskable graphics below as well as
 * the mask's own graphic.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Debug.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/StencilMaterial.h"

namespace engine {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }
RectTransform* Mask::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Mask::SetShowMaskGraphic(bool show) {
  if (show == showMaskGraphic_) return;
  showMaskGraphic_ = show;
  if (Graphic* g = graphic()) g->SetMaterialDirty();
}

std::shared_ptr<Material> Mask::GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) {
  if (!MaskEnabled()) return baseMaterial;
  int depth = MaskUtilities::GetStencilDepth(transform(), MaskUtilities::FindRootSortOverrideCanvas(transform()));
  if (depth >= kMaxDepth) {
    Debug::LogWarning("Mask " + name() + " is nested " + std::to_string(depth) + " deep; at most " +
                      std::to_string(kMaxDepth) + " masks nest, so it does not clip");
    return baseMaterial;
  }
  int bit = 1 << depth;
  // Without colour writes the graphic is invisible but still drawn, so its shape reaches the
  // stencil.
  int colorMask = showMaskGraphic_ ? ColorWriteMask::All : ColorWriteMask::None;
  std::shared_ptr<Material> mask, unmask;
  // The outermost mask has no outer bits to test, so it writes wherever its graphic is drawn.
  if (bit == 1) {
    mask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Replace, CompareFunction::Always, colorMask);
    unmask = StencilMaterial::Add(baseMaterial, 1, StencilOp::Zero, CompareFunction::Always, ColorWriteMask::None);
  } else {
    // Write this level's bit only where every outer mask has written its own.
    mask = StencilMaterial::Add(baseMaterial, bit | (bit - 1), StencilOp::Replace, CompareFunction::Equal, colorMask,
                                bit - 1, bit | (bit - 1));
    // Writing the outer bits back clears this level's bit alone. At depth 2 the bit is 4: the mask
    // draws where the low bits read 3 and writes 7, and the unmask writes 3 again.
    unmask = StencilMaterial::Add(baseMaterial, bit - 1, StencilOp::Replace, CompareFunction::Equal,
                                  ColorWriteMask::None, bit - 1, bit | (bit - 1));
  }
  // Pairs each earlier Add with a Remove before the members are overwritten; OnDisable does so for
  // the last pair.
  StencilMaterial::Remove(maskMaterial_);
  StencilMaterial::Remove(unmaskMaterial_);
  maskMaterial_ = mask;
  unmaskMaterial_ = unmask;
  return maskMaterial_;
}

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint) const {
  // A disabled mask does not clip, so it must not block the pointer either.
  if (!isActiveAndEnabled()) return true;
  RectTransform* rt = rectTransform();
  return !rt ||
         RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, RectTransformUtility::EventCamera(*rt));
}

void Mask::NotifyChanged() {
  if (Graphic* g = graphic()) g->SetMaterialDirty();
  MaskUtilities::NotifyStencilStateChanged(*this);
}

void Mask::OnEnable() { NotifyChanged(); }

void Mask::OnDisable() {
  NotifyChanged();
  StencilMaterial::Remove(maskMaterial_);
  StencilMaterial::Remove(unmaskMaterial_);
  maskMaterial_.reset();
  unmaskMaterial_.reset();
}

void Mask::Reflect(Fields& f) { f("showMaskGraphic", showMaskGraphic_); }

}  // namespace engine
