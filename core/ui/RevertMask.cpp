/*
 * Swaps in a stencil material that draws where the enclosing masks' bits are not all set; without
 * such a mask, or on an active mask itself, the base material stays.
 */
#include "core/ui/RevertMask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StencilMaterial.h"

std::shared_ptr<engine::Material> RevertMask::GetModifiedMaterial(const std::shared_ptr<engine::Material>& base) {
  int depth = StencilDepth();
  engine::Mask* ownMask = GetComponent<engine::Mask>();
  if (depth <= 0 || (ownMask && ownMask->isActiveAndEnabled())) return base;
  // One bit per mask level: depth 2 gives binary 11, or 3.
  int bits = (1 << depth) - 1;
  auto stencil = engine::StencilMaterial::Add(base, bits, engine::StencilOp::Keep, engine::CompareFunction::NotEqual,
                                              engine::ColorWriteMask::All, bits, 0);
  engine::StencilMaterial::Remove(maskMaterial_);
  maskMaterial_ = stencil;
  return maskMaterial_;
}
