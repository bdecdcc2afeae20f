/*
 * Turns the asset lists of a template into maps keyed by asset name, which the getters search. The
 * maps stay unset until Init builds them, and look-ups made before that fail like unknown names.
 */
#include "core/assets/SpriteResComponent.h"

#include "engine/core/Debug.h"

namespace {

template <class T>
std::shared_ptr<T> Lookup(const std::optional<std::map<std::string, std::shared_ptr<T>>>& dic,
                          const std::string& name) {
  if (!dic) return nullptr;
  auto it = dic->find(name);
  return it == dic->end() ? nullptr : it->second;
}

}  // namespace

void SpriteResComponent::Init() {
  Index(sprites, _dic);
  Index(texture2Ds, _texture2dDic);
}

template <class T>
void SpriteResComponent::Index(const std::vector<std::shared_ptr<T>>& assets,
                               std::optional<std::map<std::string, std::shared_ptr<T>>>& dic) {
  if (dic) return;
  // Sets the map even when the list is empty, so the check above sees it as built.
  dic.emplace();
  for (const auto& asset : assets) {
    // An empty slot in the list has no name to read.
    if (!asset) continue;
    if (!dic->emplace(asset->name(), asset).second) {
      engine::Debug::LogWarning(gameObject()->name() + ": " + asset->name() + " is listed twice; the first one stays");
    }
  }
}

std::shared_ptr<engine::Sprite> SpriteResComponent::GetSprite(const std::string& name) const {
  if (auto sprite = Lookup(_dic, name)) return sprite;
  // Tried second, so an exact name wins over a prefixed one.
  if (auto sprite = Lookup(_dic, preName + name)) return sprite;
  engine::Debug::LogError("Sprite key is null:" + name);
  return nullptr;
}

std::shared_ptr<engine::Texture> SpriteResComponent::GetTexture(const std::string& name) const {
  if (auto texture = Lookup(_texture2dDic, name)) return texture;
  engine::Debug::LogError("Sprite key is null:" + name);
  return nullptr;
}
