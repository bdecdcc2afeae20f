/*
 * Holds the widget references of the shop screen: energy, no ads, a gun and six diamond packs. It
 * has no logic of its own beyond Reflect, which gives the engine each field under its name. A
 * widget added here therefore needs two edits, the field and its Reflect line.
 */
#pragma once
// The shop screen's widgets.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShopComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> close;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Button> btn_energy;
  engine::Ref<engine::Text> txt_energy_price;
  engine::Ref<engine::Text> txt_energy_count;
  // No ads and the gun have the same set of widgets: one button, a price text, an ad count text
  // and two objects, one for each way to buy. A change to one group usually has a twin in the
  // other.
  engine::Ref<engine::Button> btn_noAds;
  engine::Ref<engine::Text> txt_noads_price;
  engine::Ref<engine::Text> txt_noads_adconut;
  engine::Ref<engine::GameObject> NoAdsInAppBuy;
  engine::Ref<engine::GameObject> NoAdsAdsBuy;
  engine::Ref<engine::Button> btn_gun;
  engine::Ref<engine::Text> txt_gun_price;
  engine::Ref<engine::Text> txt_gun_adconut;
  engine::Ref<engine::GameObject> GunInAppBuy;
  engine::Ref<engine::GameObject> GunAdsBuy;
  // The packs are separate fields numbered from 1, not a vector, so code cannot loop over them by
  // index. A seventh pack would need a button, a price and a count, each with its own Reflect
  // line.
  engine::Ref<engine::Button> btn_diamond1;
  engine::Ref<engine::Button> btn_diamond2;
  engine::Ref<engine::Button> btn_diamond3;
  engine::Ref<engine::Button> btn_diamond4;
  engine::Ref<engine::Button> btn_diamond5;
  engine::Ref<engine::Button> btn_diamond6;
  // The number in the name links a pack's widgets: btn_diamond3 goes with txt_diamond3_price and
  // txt_diamond3_count.
  engine::Ref<engine::Text> txt_diamond1_price;
  engine::Ref<engine::Text> txt_diamond2_price;
  engine::Ref<engine::Text> txt_diamond3_price;
  engine::Ref<engine::Text> txt_diamond4_price;
  engine::Ref<engine::Text> txt_diamond5_price;
  engine::Ref<engine::Text> txt_diamond6_price;
  engine::Ref<engine::Text> txt_diamond1_count;
  engine::Ref<engine::Text> txt_diamond2_count;
  engine::Ref<engine::Text> txt_diamond3_count;
  engine::Ref<engine::Text> txt_diamond4_count;
  engine::Ref<engine::Text> txt_diamond5_count;
  engine::Ref<engine::Text> txt_diamond6_count;
  // The size comes from the reflected data and nothing here enforces the minimum.
  std::vector<engine::Ref<engine::ParticleSystem>> DiamondEffectParents;  // at least three

  // Each key repeats its field's spelling, adconut included; changing only one of the two would
  // break the match between them.
  void Reflect(engine::Fields& f) override {
    f("close", close);
    f("txtTitle", txtTitle);
    f("btn_energy", btn_energy);
    f("txt_energy_price", txt_energy_price);
    f("txt_energy_count", txt_energy_count);
    f("btn_noAds", btn_noAds);
    f("txt_noads_price", txt_noads_price);
    f("txt_noads_adconut", txt_noads_adconut);
    f("NoAdsInAppBuy", NoAdsInAppBuy);
    f("NoAdsAdsBuy", NoAdsAdsBuy);
    f("btn_gun", btn_gun);
    f("txt_gun_price", txt_gun_price);
    f("txt_gun_adconut", txt_gun_adconut);
    f("GunInAppBuy", GunInAppBuy);
    f("GunAdsBuy", GunAdsBuy);
    f("btn_diamond1", btn_diamond1);
    f("btn_diamond2", btn_diamond2);
    f("btn_diamond3", btn_diamond3);
    f("btn_diamond4", btn_diamond4);
    f("btn_diamond5", btn_diamond5);
    f("btn_diamond6", btn_diamond6);
    f("txt_diamond1_price", txt_diamond1_price);
    f("txt_diamond2_price", txt_diamond2_price);
    f("txt_diamond3_price", txt_diamond3_price);
    f("txt_diamond4_price", txt_diamond4_price);
    f("txt_diamond5_price", txt_diamond5_price);
    f("txt_diamond6_price", txt_diamond6_price);
    f("txt_diamond1_count", txt_diamond1_count);
    f("txt_diamond2_count", txt_diamond2_count);
    f("txt_diamond3_count", txt_diamond3_count);
    f("txt_diamond4_count", txt_diamond4_count);
    f("txt_diamond5_count", txt_diamond5_count);
    f("txt_diamond6_count", txt_diamond6_count);
    // The whole list goes under one key, unlike the numbered pack widgets above.
    f("DiamondEffectParents", DiamondEffectParents);
  }
};
