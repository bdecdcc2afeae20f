#pragma once
// One upgrade item of the main menu (fire power or hit points): the level and
// value, the next level's price with an affordable or unaffordable look, and
// the level-up button; the maximum text at the top level.

#include <vector>

#include "combat/player/PlayerData.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class AttributeItem : public engine::Behaviour {
 public:
  PlayerAttribute AttributeType = PlayerAttribute::AttackAttribute;
  engine::Ref<engine::Text> txt_title;  // the attribute's name with its level
  engine::Ref<engine::Text> txt_showValue;
  engine::Ref<engine::Text> txt_costCoin;  // the price, in both looks
  engine::Ref<engine::Text> txt_noEnoughCoin;
  engine::Ref<engine::GameObject> obj_enoughCoin;
  engine::Ref<engine::GameObject> obj_noEnoughCoin;
  engine::Ref<engine::GameObject> obj_tip;   // "can upgrade"
  engine::Ref<engine::GameObject> obj_coin;  // price group, hidden at the maximum
  engine::Ref<engine::Text> txt_max;
  engine::Ref<engine::Button> btn_lvUp;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;  // played on a bought level

  // Binds the level-up button; once, at the menu's first initialisation.
  void Init();
  void Refresh();
  // Buys the next level; the tutorial presses it too.
  void ClickLvUP();

  void Reflect(engine::Fields& f) override {
    f("AttributeType", AttributeType);
    f("txt_title", txt_title);
    f("txt_showValue", txt_showValue);
    f("txt_costCoin", txt_costCoin);
    f("txt_noEnoughCoin", txt_noEnoughCoin);
    f("obj_enoughCoin", obj_enoughCoin);
    f("obj_noEnoughCoin", obj_noEnoughCoin);
    f("obj_tip", obj_tip);
    f("obj_coin", obj_coin);
    f("txt_max", txt_max);
    f("btn_lvUp", btn_lvUp);
    f("particleSystems", particleSystems);
  }
};
