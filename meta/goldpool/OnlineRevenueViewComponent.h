#pragma once
// The gold pool's claim screen's widgets; the screen has no close button.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class OnlineRevenueViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::RectTransform> tran_ads;  // holds the video button
  engine::Ref<engine::Button> btn_adsBtn;
  engine::Ref<engine::Text> txt_adsbtn;
  engine::Ref<engine::Text> txt_coin;  // the tripled amount
  engine::Ref<engine::Button> btn_claim;
  engine::Ref<engine::Text> txt_claimBtn;
  engine::Ref<engine::Text> txt_claimCoin;  // the plain amount

  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("tran_ads", tran_ads);
    f("btn_adsBtn", btn_adsBtn);
    f("txt_adsbtn", txt_adsbtn);
    f("txt_coin", txt_coin);
    f("btn_claim", btn_claim);
    f("txt_claimBtn", txt_claimBtn);
    f("txt_claimCoin", txt_claimCoin);
  }
};
