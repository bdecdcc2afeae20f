#pragma once
// The loader of a bundle the dependency file does not list: it answers its
// one request with none and is dropped.

#include "core/assets/AssetBundleLoader.h"

namespace Game::ABSystem {

class MissAssetBundleLoader : public AssetBundleLoader {
 public:
  void Start() override { Error(); }
};

}  // namespace Game::ABSystem
