/*
 * Holds the material slots of a renderer and tracks which of them are its own. The shared setters
 * fill slots and empty own_, while material() and materials() pass each slot through MakeOwn. That
 * copies a slot not listed in own_, puts the copy in its place and remembers it, so the next call
 * returns the same object.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
  } else {
    materials_.front() = std::move(material);
  }
  // Without this, a material listed earlier and now set as shared would be handed out uncopied by
  // material().
  own_.clear();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  own_.clear();
}

bool Renderer::IsOwn(const std::shared_ptr<Material>& material) const {
  // An expired entry locks to null and would match a null material, so MakeOwn tests the slot for
  // null first.
  return std::any_of(own_.begin(), own_.end(), [&](const std::weak_ptr<Material>& w) { return w.lock() == material; });
}

void Renderer::Remember(const std::shared_ptr<Material>& material) {
  // Entries whose material is gone are dropped here, which keeps the list from growing with each
  // replacement.
  std::erase_if(own_, [](const std::weak_ptr<Material>& w) { return w.expired(); });
  own_.push_back(material);
}

std::shared_ptr<Material>& Renderer::MakeOwn(std::shared_ptr<Material>& slot) {
  if (slot && !IsOwn(slot)) {
    auto copy = std::make_shared<Material>(*slot);
    copy->SetName(slot->name() + " (Instance)");
    slot = std::move(copy);
    Remember(slot);
  }
  return slot;
}

std::shared_ptr<Material> Renderer::material() { return materials_.empty() ? nullptr : MakeOwn(materials_.front()); }

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  // Adds an empty slot so that front() is valid below.
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = std::move(material);
  if (materials_.front()) Remember(materials_.front());
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
  for (auto& slot : materials_) MakeOwn(slot);
  return materials_;
}

Bounds Renderer::bounds() const { return localBounds().Transformed(transform()->localToWorldMatrix()); }

void Renderer::Reflect(Fields& f) {
  f("enabled", enabled_);
  f("materials", materials_);
  f("sortingOrder", sortingOrder);
  f("lightmapIndex", lightmapIndex);
  f("lightmapScaleOffset", lightmapScaleOffset);
}

}  // namespace engine
