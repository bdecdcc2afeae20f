/*
 * Reflects the sprite and tint after the base renderer's fields.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Fields.h"

namespace engine {

void SpriteRenderer::Reflect(Fields& f) {
  Renderer::Reflect(f);
  f("sprite", sprite);
  f("color", color);
}

}  // namespace engine
