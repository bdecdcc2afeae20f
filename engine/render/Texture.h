#pragma once
// A texture asset: its pixel size. Pixels live with a front end.

#include <string>

#include "engine/core/Asset.h"

namespace engine {

class Texture : public Asset {
 public:
  explicit Texture(std::string assetName, int w = 0, int h = 0) : Asset(std::move(assetName)), width(w), height(h) {}

  int width = 0;   // pixels
  int height = 0;  // pixels
};

}  // namespace engine
