#pragma once
// Templates (prefabs) and scene assets: trees of named objects with their
// components and field values, written as JSON:
//
//   {"format": "sandbag-template", "version": 1,
//    "root": {"name": "Enemy", "active": true, "layer": 7, "tag": "Untagged",
//             "transform": {"type": "Transform", "fields": {"localPosition": [0, 1, 0]}},
//             "components": [{"type": "EnemyBody", "fields": {"head": "Model/Head"}}],
//             "children": [ ...nodes... ]}}
//
// A scene asset has "format": "sandbag-scene" and "roots": [ ...nodes... ].
// References to objects and components are paths from the root ("" is the
// root itself; in a scene the first name picks the root); assets are named.
// Problems are logged with the template's name and the object's path, and
// the rest loads.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

using AssetResolver = std::function<std::shared_ptr<Asset>(std::string_view name)>;

class Template : public Asset {
 public:
  static constexpr int kVersion = 1;

  // Null (logged) when the text is not a template or scene of a known version.
  static std::shared_ptr<Template> Parse(std::string_view json, std::string name, const AssetResolver& assets = {});
  ~Template() override;

  bool isScene() const { return isScene_; }
  // The template's root (a scene's first root); never in a scene, never updated.
  GameObject* root() const { return roots_.empty() ? nullptr : roots_.front(); }
  const std::vector<GameObject*>& roots() const { return roots_; }

  // Copies of every root into the scene being built or the active scene.
  std::vector<GameObject*> InstantiateRoots() const;

 private:
  explicit Template(std::string name) : Asset(std::move(name)) {}
  friend class TemplateReader;

  bool isScene_ = false;
  std::vector<GameObject*> roots_;
  std::vector<std::unique_ptr<GameObject>> nodes_;  // owns every object of the tree
};

}  // namespace engine
