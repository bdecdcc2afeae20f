#include "engine/render/Sprite.h"

namespace engine {

Bounds Sprite::bounds() const {
  // A zero or negative density would blow the sprite up to infinity; draw it at pixel size instead.
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 1.0f;
  Vector3 size(rect.width / ppu, rect.height / ppu, 0);
  Vector3 center((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0);
  return Bounds(center, size);
}

}  // namespace engine
