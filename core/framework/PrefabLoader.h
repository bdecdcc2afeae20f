#pragma once
// How code below the asset-bundle system (the pools) gets a template by its
// dotted asset path. The asset-bundle system installs the real loader at
// start-up; `user` is the object that keeps the template's bundle loaded. The
// handler runs on a later frame with the template's root, or null when the
// template could not be loaded.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"

class PrefabLoader {
 public:
  using Handler = std::function<void(const engine::GameObject* prefab)>;
  using Loader = std::function<void(const std::string& assetPath, engine::Object* user, Handler handler)>;

  // Replaces the loader; an empty one uninstalls it.
  static void Install(Loader loader);
  // Without an installed loader this logs an error and the handler never runs.
  static void Load(const std::string& assetPath, engine::Object* user, Handler handler);
};
