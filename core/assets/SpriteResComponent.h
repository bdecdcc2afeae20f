#pragma once
// A table of sprites and textures on a template, looked up by the asset's own
// name ("Task-Ui_renwu_bg_1"). A sprite name that is not in the table is also
// tried with the prefix `preName`, so GetSprite("3") finds "Wheel-3".

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

class SpriteResComponent : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  std::vector<std::shared_ptr<engine::Texture>> texture2Ds;
  std::string preName = "Wheel-";

  // Builds both look-ups on the first call only; a name listed twice keeps its first entry (logged).
  void Init();
  // The sprite of that name or of `preName` + name; otherwise the error "Sprite key is null:" + name
  // is logged and the answer is empty.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;
  // The texture of that name; otherwise the same error and an empty answer.
  std::shared_ptr<engine::Texture> GetTexture(const std::string& name) const;

  void Reflect(engine::Fields& f) override {
    f("sprites", sprites);
    f("texture2Ds", texture2Ds);
    f("preName", preName);
  }

 private:
  template <class T>
  void Index(const std::vector<std::shared_ptr<T>>& assets,
             std::optional<std::map<std::string, std::shared_ptr<T>>>& dic);

  std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>>> _dic;
  std::optional<std::map<std::string, std::shared_ptr<engine::Texture>>> _texture2dDic;
};
