#pragma once
// A sprite asset: a rectangle of a texture with its pivot, scale and the
// borders a sliced image keeps unstretched.

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Asset {
 public:
  explicit Sprite(std::string assetName) : Asset(std::move(assetName)) {}

  std::shared_ptr<Texture> texture;
  Rect rect;                  // pixels of the texture, origin bottom-left
  Vector2 pivot{0.5f, 0.5f};  // fraction of `rect`
  float pixelsPerUnit = 100;
  Vector4 border;  // pixels kept unstretched: left, bottom, right, top
};

}  // namespace engine
