#pragma once
// The daily diamond shop's widgets.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class NewShopComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txt_extraGold;
  engine::Ref<engine::Text> txt_tips;  // refresh countdown

  void Reflect(engine::Fields& f) override {
    f("close", close);
    f("txtTitle", txtTitle);
    f("txt_extraGold", txt_extraGold);
    f("txt_tips", txt_tips);
  }
};
