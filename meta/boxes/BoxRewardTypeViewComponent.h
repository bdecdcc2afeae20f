/*
 * Holds references only; BoxRewardTypeViewMediator shows one of obj_coin, obj_strengh and
 * obj_diamond according to the drawn reward type. The claim button of each group is wired to that
 * same type, so the three sets must stay matched.
 */
#pragma once
// The box reward screen's widgets: one group per reward type.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class BoxRewardTypeViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::GameObject> obj_coin;
  engine::Ref<engine::GameObject> obj_strengh;
  engine::Ref<engine::GameObject> obj_diamond;
  engine::Ref<engine::Button> btn_coin;
  engine::Ref<engine::Button> btn_strengh;
  engine::Ref<engine::Button> btn_diamond;
  engine::Ref<engine::Text> txt_coin;
  engine::Ref<engine::Text> txt_strengh;
  engine::Ref<engine::Text> txt_diamond;
  // The three Get texts receive the drawn amount: a shared lead-in followed by the coloured
  // number. The plain texts above them carry the claim label.
  engine::Ref<engine::Text> txt_coinGet;
  engine::Ref<engine::Text> txt_strenghGet;
  engine::Ref<engine::Text> txt_diamondGet;
  engine::Ref<engine::Button> btn_free;
  engine::Ref<engine::Text> txt_free;
  engine::Ref<engine::Text> txt_coinCount;
  engine::Ref<engine::Text> txt_strenghCount;
  engine::Ref<engine::Text> txt_diamondCount;

  // Hands each reference to Fields under its own name; a widget added above needs a line here too,
  // or Fields does not see it.
  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("obj_coin", obj_coin);
    f("obj_strengh", obj_strengh);
    f("obj_diamond", obj_diamond);
    f("btn_coin", btn_coin);
    f("btn_strengh", btn_strengh);
    f("btn_diamond", btn_diamond);
    f("txt_coin", txt_coin);
    f("txt_strengh", txt_strengh);
    f("txt_diamond", txt_diamond);
    f("txt_coinGet", txt_coinGet);
    f("txt_strenghGet", txt_strenghGet);
    f("txt_diamondGet", txt_diamondGet);
    f("btn_free", btn_free);
    f("txt_free", txt_free);
    f("txt_coinCount", txt_coinCount);
    f("txt_strenghCount", txt_strenghCount);
    f("txt_diamondCount", txt_diamondCount);
  }
};
