#pragma once
// Sprites packed from one sheet, looked up by name.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas : public Asset {
 public:
  explicit SpriteAtlas(std::string name) : Asset(std::move(name)) {}

  // A sprite whose name is already in the atlas replaces it.
  void Add(std::shared_ptr<Sprite> sprite);
  // Null when the atlas has no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;
  int spriteCount() const { return static_cast<int>(sprites_.size()); }

 private:
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace engine
