#pragma once
// The seven-day sign-in's widgets: one entry per day in each list.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class SignInComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Button> ads;     // double by video
  engine::Ref<engine::Button> btnGet;  // claim
  engine::Ref<engine::Text> txtGot;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtBtnGet;
  engine::Ref<engine::Text> txtBtnAds;
  std::vector<engine::Ref<engine::GameObject>> show;  // highlight per day; entry 7 is the gun day's
  std::vector<engine::Ref<engine::GameObject>> got;   // claimed mark per day
  std::vector<engine::Ref<engine::Text>> txtDays;
  std::vector<engine::Ref<engine::Text>> txtDiamond;
  engine::Ref<engine::GameObject> obj_Item7;        // the seventh diamond cell
  engine::Ref<engine::GameObject> obj_specialItem;  // the gun cell in its place
  engine::Ref<engine::GameObject> obj_specialGot;
  engine::Ref<engine::Text> txt_specialDay;
  engine::Ref<engine::Text> txt_specialName;
  engine::Ref<engine::GameObject> obj_adsDiamond;
  engine::Ref<engine::GameObject> obj_adsGun;
  engine::Ref<engine::Button> btn_adsGun;
  engine::Ref<engine::Text> txt_adsGun;

  void Reflect(engine::Fields& f) override {
    f("close", close);
    f("ads", ads);
    f("btnGet", btnGet);
    f("txtGot", txtGot);
    f("txtTitle", txtTitle);
    f("txtBtnGet", txtBtnGet);
    f("txtBtnAds", txtBtnAds);
    f("show", show);
    f("got", got);
    f("txtDays", txtDays);
    f("txtDiamond", txtDiamond);
    f("obj_Item7", obj_Item7);
    f("obj_specialItem", obj_specialItem);
    f("obj_specialGot", obj_specialGot);
    f("txt_specialDay", txt_specialDay);
    f("txt_specialName", txt_specialName);
    f("obj_adsDiamond", obj_adsDiamond);
    f("obj_adsGun", obj_adsGun);
    f("btn_adsGun", btn_adsGun);
    f("txt_adsGun", txt_adsGun);
  }
};
