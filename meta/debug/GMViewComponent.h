/*
 * Holds the references to the debug screen's widgets and hands each one to the engine under a
 * string key in Reflect. Nothing here reacts to input: GMViewMediator reaches the widgets through
 * component() and attaches the click handlers.
 */
#pragma once
// The debug screen's widgets: each setting's button with the field its value is typed into.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class GMViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn_Close;
  engine::Ref<engine::Text> txtBgm;
  engine::Ref<engine::Button> btn_bgm;
  engine::Ref<engine::Button> btn_lv;
  engine::Ref<engine::InputField> inputField_lv;
  engine::Ref<engine::Button> btn_addCoin;
  engine::Ref<engine::InputField> inputField_addCoin;
  // Works with inputField_addDiamond, although the two names do not match.
  engine::Ref<engine::Button> btn_diamond;
  engine::Ref<engine::InputField> inputField_addDiamond;
  // Adds energy, which the code calls strength.
  engine::Ref<engine::Button> btn_strength;
  engine::Ref<engine::InputField> inputField_Strength;
  engine::Ref<engine::Button> btn_Focal;
  engine::Ref<engine::InputField> inputField_Focal;
  engine::Ref<engine::Button> btn_Vibrate;
  engine::Ref<engine::InputField> inputField_Vibrate;
  engine::Ref<engine::Button> btn_GunInterval;
  engine::Ref<engine::InputField> inputField_GunInterval;
  engine::Ref<engine::Button> btn_Speed;
  engine::Ref<engine::InputField> inputField_Speed;

  // Each key repeats its member's exact spelling, mixed casing included (inputField_lv but
  // inputField_Strength). A new widget needs a line here as well as a member, or Fields never sees
  // its reference.
  void Reflect(engine::Fields& f) override {
    f("btn_Close", btn_Close);
    f("txtBgm", txtBgm);
    f("btn_bgm", btn_bgm);
    f("btn_lv", btn_lv);
    f("inputField_lv", inputField_lv);
    f("btn_addCoin", btn_addCoin);
    f("inputField_addCoin", inputField_addCoin);
    f("btn_diamond", btn_diamond);
    f("inputField_addDiamond", inputField_addDiamond);
    f("btn_strength", btn_strength);
    f("inputField_Strength", inputField_Strength);
    f("btn_Focal", btn_Focal);
    f("inputField_Focal", inputField_Focal);
    f("btn_Vibrate", btn_Vibrate);
    f("inputField_Vibrate", inputField_Vibrate);
    f("btn_GunInterval", btn_GunInterval);
    f("inputField_GunInterval", inputField_GunInterval);
    f("btn_Speed", btn_Speed);
    f("inputField_Speed", inputField_Speed);
  }
};
