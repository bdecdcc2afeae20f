#pragma once
// A picture asset: its size in pixels and how it is sampled. Headless, a
// texture carries no pixels; a front end uploads them.

#include <string>

#include "engine/core/Asset.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };

class Texture : public Asset {
 public:
  explicit Texture(std::string name, int width_ = 0, int height_ = 0)
      : Asset(std::move(name)), width(width_), height(height_) {}

  int width = 0;   // pixels
  int height = 0;  // pixels
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
};

}  // namespace engine
