/*
 * Holds references only; AirDropViewMediator fills the texts and wires the buttons. Its Init shows
 * either tran_ads together with btn_free, or obj_free_2 alone, so the names ending in _2 are the
 * free claim's second set, not a second reward.
 */
#pragma once
// The air-drop screen's widgets: the video offer with its small free button, and
// the free-only offer.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class AirDropViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::RectTransform> tran_ads;  // the video offer
  engine::Ref<engine::Button> btn_adsBtn;
  engine::Ref<engine::Text> txt_adsbtn;
  engine::Ref<engine::Text> txt_adsCoin;  // multiplied gold
  engine::Ref<engine::Text> txt_showPercent;
  engine::Ref<engine::Button> btn_free;
  engine::Ref<engine::Text> txt_free;
  engine::Ref<engine::Text> txt_freeCoin;
  engine::Ref<engine::GameObject> obj_free_2;  // the free-only offer
  engine::Ref<engine::Button> btn_free_2;
  engine::Ref<engine::Text> txt_free_2;
  engine::Ref<engine::Text> txt_freeCoin_2;

  // Hands each reference to Fields under its own name. A widget added above needs a line here too,
  // or Fields does not see it.
  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("tran_ads", tran_ads);
    f("btn_adsBtn", btn_adsBtn);
    f("txt_adsbtn", txt_adsbtn);
    f("txt_adsCoin", txt_adsCoin);
    f("txt_showPercent", txt_showPercent);
    f("btn_free", btn_free);
    f("txt_free", txt_free);
    f("txt_freeCoin", txt_freeCoin);
    f("obj_free_2", obj_free_2);
    f("btn_free_2", btn_free_2);
    f("txt_free_2", txt_free_2);
    f("txt_freeCoin_2", txt_freeCoin_2);
  }
};
