#pragma once
// A component that changes the material a graphic on its object draws with
// (a mask writes the stencil; a masked graphic tests it).

#include <memory>

#include "engine/render/Material.h"

namespace engine {

class MaterialModifier {
 public:
  virtual ~MaterialModifier() = default;
  virtual std::shared_ptr<Material> GetModifiedMaterial(const std::shared_ptr<Material>& baseMaterial) = 0;
};

}  // namespace engine
