#pragma once
// The ad-loading overlay's one widget: the icon that turns.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Image.h"

class LoadAdViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> loadingIcon;

  void Reflect(engine::Fields& f) override { f("loadingIcon", loadingIcon); }
};
