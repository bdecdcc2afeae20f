#pragma once
// A rectangle of a texture drawn as a picture. `rect` is in the texture's
// pixels (origin bottom-left); `pivot` is a fraction of the rect (0.5, 0.5 is
// its centre); `border` holds the sliced margins in pixels (left, bottom,
// right, top).

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Asset {
 public:
  explicit Sprite(std::string name) : Asset(std::move(name)) {}
  Sprite(std::string name, std::shared_ptr<Texture> texture_, Rect rect_, Vector2 pivot_ = {0.5f, 0.5f},
         float pixelsPerUnit_ = 100)
      : Asset(std::move(name)),
        texture(std::move(texture_)),
        rect(rect_),
        pivot(pivot_),
        pixelsPerUnit(pixelsPerUnit_) {}

  std::shared_ptr<Texture> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  Vector4 border;

  // The sprite's box in world units around its pivot (z extent 0).
  Bounds bounds() const;
  std::shared_ptr<Asset> Underlying() const override { return texture; }
};

}  // namespace engine
