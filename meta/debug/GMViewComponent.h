#pragma once
// The debug screen's widgets.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GMViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn_Close;
  engine::Ref<engine::Text> txtBgm;
  engine::Ref<engine::Button> btn_bgm;
  engine::Ref<engine::Button> btn_lv;
  engine::Ref<engine::Button> btn_addCoin;
  engine::Ref<engine::Button> btn_diamond;
  engine::Ref<engine::Button> btn_strength;
  engine::Ref<engine::Button> btn_Focal;
  engine::Ref<engine::Button> btn_Vibrate;
  engine::Ref<engine::Button> btn_GunInterval;
  engine::Ref<engine::Button> btn_Speed;

  void Reflect(engine::Fields& f) override {
    f("btn_Close", btn_Close);
    f("txtBgm", txtBgm);
    f("btn_bgm", btn_bgm);
    f("btn_lv", btn_lv);
    f("btn_addCoin", btn_addCoin);
    f("btn_diamond", btn_diamond);
    f("btn_strength", btn_strength);
    f("btn_Focal", btn_Focal);
    f("btn_Vibrate", btn_Vibrate);
    f("btn_GunInterval", btn_GunInterval);
    f("btn_Speed", btn_Speed);
  }
};
