/*
 * Holds references to the widgets and hands them out by name in Reflect; the behaviour is in
 * TryUseViewMediator, which writes the texts and switches between the free and the ad layout.
 */
#pragma once
// The weapon trial screen's widgets.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class TryUseViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Text> txt_name;
  engine::Ref<engine::Text> txt_power;
  engine::Ref<engine::Text> txt_weaponDamage;
  engine::Ref<engine::Text> txt_weaponDamageValue;
  // The three sliders are filled together by GunStats::FillBars when a gun is offered.
  engine::Ref<engine::Image> img_damageSlider;
  engine::Ref<engine::Text> txt_weaponClip;
  engine::Ref<engine::Text> txt_weaponClipValue;
  engine::Ref<engine::Image> img_clipSlider;
  // Written anew for each offered gun from its stats, unlike the damage and clip labels, which are
  // set once at registration.
  engine::Ref<engine::Text> txt_weaponAccuracy;
  engine::Ref<engine::Text> txt_weaponAccuracyValue;
  engine::Ref<engine::Image> img_accuracySlider;
  // Shown only for a free trial; tran_ads and btn_close are shown only when it is not free.
  engine::Ref<engine::Button> btn_free;
  engine::Ref<engine::Text> txt_free;
  engine::Ref<engine::RectTransform> tran_ads;  // holds the ad button
  engine::Ref<engine::Button> btn_adsBtn;
  engine::Ref<engine::Text> txt_adsbtn;
  engine::Ref<engine::Button> btn_bgTryUse;  // over the preview; also asks for the ad
  engine::Ref<engine::Button> btn_close;     // decline
  engine::Ref<engine::Text> txt_close;
  // Declines like btn_close, but Init does not hide it, so it serves both layouts.
  engine::Ref<engine::Button> btn_close_top;

  // Each string is the key its field is reached by, so a new widget needs a line here and a
  // renamed key must be renamed in the data that uses it.
  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("txt_name", txt_name);
    f("txt_power", txt_power);
    f("txt_weaponDamage", txt_weaponDamage);
    f("txt_weaponDamageValue", txt_weaponDamageValue);
    f("img_damageSlider", img_damageSlider);
    f("txt_weaponClip", txt_weaponClip);
    f("txt_weaponClipValue", txt_weaponClipValue);
    f("img_clipSlider", img_clipSlider);
    f("txt_weaponAccuracy", txt_weaponAccuracy);
    f("txt_weaponAccuracyValue", txt_weaponAccuracyValue);
    f("img_accuracySlider", img_accuracySlider);
    f("btn_free", btn_free);
    f("txt_free", txt_free);
    f("tran_ads", tran_ads);
    f("btn_adsBtn", btn_adsBtn);
    f("txt_adsbtn", txt_adsbtn);
    f("btn_bgTryUse", btn_bgTryUse);
    f("btn_close", btn_close);
    f("txt_close", txt_close);
    f("btn_close_top", btn_close_top);
  }
};
