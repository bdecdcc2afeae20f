#pragma once
// Base of everything drawn in the world. Headless, a renderer keeps its
// state (enabled, materials, sorting order, bounds) for the game and a
// front end.
//
// Materials: the shared ones are the assets themselves, so a change shows on
// every renderer that uses them. `material()`/`materials()` give this
// renderer its own copies, made on the first call (they then also read as
// its shared materials) and kept until shared materials are set again.

#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabledSelf() const override { return enabled_; }

  // The first shared material, or null.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

  // This renderer's own first material (a copy of the shared one), or null without materials.
  std::shared_ptr<Material> material();
  // Uses `material` as this renderer's own first material, without copying it.
  void SetMaterial(std::shared_ptr<Material> material);
  // Own copies of every material.
  const std::vector<std::shared_ptr<Material>>& materials();

  int sortingOrder = 0;  // higher draws later, over lower ones
  // Baked light: the lightmap drawn with (-1 for none) and the part of it, as (scale x, scale y, offset x, offset y).
  int lightmapIndex = -1;
  Vector4 lightmapScaleOffset{1, 1, 0, 0};

  // World-space box around what is drawn: the local bounds carried by the transform.
  virtual Bounds bounds() const;

  void Reflect(Fields& fields) override;

 protected:
  // In the object's own space; a point at the origin by default.
  virtual Bounds localBounds() const { return {}; }

 private:
  bool IsOwn(const std::shared_ptr<Material>& material) const;
  std::shared_ptr<Material>& MakeOwn(std::shared_ptr<Material>& slot);
  void Remember(const std::shared_ptr<Material>& material);

  bool enabled_ = true;
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<std::weak_ptr<Material>> own_;  // copies this renderer made or was given
};

}  // namespace engine
