/*
 * Holds references only; BoxRewardViewMediator hides every button group on opening and then shows
 * those of the current state. An offer uses tran_ads with btn_giveUp, a box still counting down
 * uses tran_claim with btn_close and the time, and a box that is due uses tran_free alone.
 */
#pragma once
// The supply-box screen's widgets: the offer, the shelved box and its countdown.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class BoxRewardViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Button> btn_close;
  engine::Ref<engine::Text> txt_time;
  engine::Ref<engine::Text> txt_tips;
  engine::Ref<engine::Text> txt_getTip;
  engine::Ref<engine::RectTransform> tran_ads;
  engine::Ref<engine::Button> btn_ads;
  engine::Ref<engine::Text> txt_ads;
  engine::Ref<engine::RectTransform> tran_claim;
  engine::Ref<engine::Button> btn_claim;
  engine::Ref<engine::Text> txt_claim;
  engine::Ref<engine::Button> btn_giveUp;
  engine::Ref<engine::Text> txt_giveUp;
  engine::Ref<engine::RectTransform> tran_free;
  engine::Ref<engine::Button> btn_free;
  engine::Ref<engine::Text> txt_free;

  // Hands each reference to Fields under its own name; a widget added above needs a line here too,
  // or Fields does not see it.
  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("btn_close", btn_close);
    f("txt_time", txt_time);
    f("txt_tips", txt_tips);
    f("txt_getTip", txt_getTip);
    f("tran_ads", tran_ads);
    f("btn_ads", btn_ads);
    f("txt_ads", txt_ads);
    f("tran_claim", tran_claim);
    f("btn_claim", btn_claim);
    f("txt_claim", txt_claim);
    f("btn_giveUp", btn_giveUp);
    f("txt_giveUp", txt_giveUp);
    f("tran_free", tran_free);
    f("btn_free", btn_free);
    f("txt_free", txt_free);
  }
};
