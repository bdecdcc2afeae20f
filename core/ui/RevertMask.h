#pragma once
// An image that draws only outside the shape of the masks above it: where
// an ordinary masked image tests the masks' stencil bits for "equal", this
// one tests "not equal". Under a mask whose graphic is a MutiRect, it is
// the dark cover with the lit holes cut out.

#include <memory>

#include "engine/ui/Image.h"

class RevertMask : public engine::Image {
 public:
  std::shared_ptr<engine::Material> GetModifiedMaterial(const std::shared_ptr<engine::Material>& baseMaterial) override;
};
