#pragma once
// Base of every loaded asset (templates, scenes, texts, clips, sprites,
// textures, materials). Assets are shared: whoever holds one keeps it alive.

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
 public:
  explicit Asset(std::string assetName) { name_ = std::move(assetName); }

  // The asset this one is made over, for a reference that asks for that kind (an image file is a
  // sprite, and a texture field naming it takes the sprite's texture); none by default.
  virtual std::shared_ptr<Asset> Underlying() const { return nullptr; }
};

// A text asset: its name is the asset's own name, its text the file's bytes.
class TextAsset : public Asset {
 public:
  TextAsset(std::string assetName, std::string content) : Asset(std::move(assetName)), text(std::move(content)) {}
  std::string text;
};

}  // namespace engine
