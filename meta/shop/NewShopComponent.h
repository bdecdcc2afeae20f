#pragma once
// The daily diamond shop's widgets: six diamond rewards and three gold bonuses.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/shop/NewShopItem.h"

class NewShopComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txt_extraGold;
  engine::Ref<engine::Text> txt_tips;  // refresh countdown
  std::vector<engine::Ref<NewShopItem>> diamondItems;  // six
  std::vector<engine::Ref<NewShopItem>> GoldItems;     // three

  void Reflect(engine::Fields& f) override {
    f("close", close);
    f("txtTitle", txtTitle);
    f("txt_extraGold", txt_extraGold);
    f("txt_tips", txt_tips);
    f("diamondItems", diamondItems);
    f("GoldItems", GoldItems);
  }
};
