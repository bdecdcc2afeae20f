/*
 * Holds the references through which the push offer's mediator fills and switches the screen. The
 * two panels share the title and the close button, but each has its own buy button and price text.
 */
#pragma once
// The push offer's widgets: the no-ads panel and the gun panel.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

class PushShopViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Button> btn_close;
  // The mediator hides this and obj_gun on each opening, then shows the one that fits the row, so
  // they never show together.
  engine::Ref<engine::GameObject> obj_noAds;
  engine::Ref<engine::Button> btn_buyNoAds;
  engine::Ref<engine::Text> txt_noAdsCost;
  engine::Ref<engine::GameObject> obj_gun;
  engine::Ref<engine::Button> btn_buyGun;
  engine::Ref<engine::Text> txt_gunName;
  engine::Ref<engine::Text> txt_buyGunCost;
  engine::Ref<engine::RawImage> rawImg_weaponIcon;

  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("btn_close", btn_close);
    f("obj_noAds", obj_noAds);
    f("btn_buyNoAds", btn_buyNoAds);
    f("txt_noAdsCost", txt_noAdsCost);
    f("obj_gun", obj_gun);
    f("btn_buyGun", btn_buyGun);
    f("txt_gunName", txt_gunName);
    f("txt_buyGunCost", txt_buyGunCost);
    f("rawImg_weaponIcon", rawImg_weaponIcon);
  }
};
