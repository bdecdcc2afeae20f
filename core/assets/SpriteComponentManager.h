#pragma once
// The shared sprite table: one template of sprites loaded during the menu's
// loading chain and kept under canvas layer 70 for the rest of the run.
// "LOAD_SPRITECOMPONENT_FINISH" says its look-ups are ready.

#include <memory>
#include <string>
#include <vector>

#include "core/assets/SpriteResComponent.h"
#include "core/framework/Singleton.h"

class SpriteComponentManager : public Singleton<SpriteComponentManager> {
 public:
  const std::vector<std::string> strName{"SpritesComponent"};
  static constexpr const char* spritePath = "Assets.Project.Prefabs.Sprites.{0}.prefab";

  // Requests every template of `strName`; a template that does not arrive is logged and the
  // finish notification is not sent.
  void Init();
  void LoadSpriteFinish();
  // The table's sprite; empty, with an error, for an unknown name or before the table has loaded.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;

  engine::Ref<SpriteResComponent> spriteResComponent;

 private:
  friend class Singleton<SpriteComponentManager>;
  SpriteComponentManager() = default;

  int _loaded = 0;
};
