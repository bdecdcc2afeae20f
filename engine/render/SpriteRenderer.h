#pragma once
// A sprite drawn in the world, tinted by `color`.

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white;

  void Reflect(Fields& fields) override;

 protected:
  Bounds localBounds() const override { return sprite ? sprite->bounds() : Bounds(); }
};

}  // namespace engine
