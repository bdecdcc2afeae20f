/*
 * Holds the references the piggy bank mediator writes to, and passes them to the engine's field
 * visitor by name. The purchase button and the video button are alternatives, and the mediator
 * shows one or the other.
 */
#pragma once
// The piggy bank's widgets.

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PiggyBankViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Button> btn_close;
  engine::Ref<engine::Text> txt_diamondCount;
  // The fill runs from 0 to 1 over the bank's full capacity, not over the payout threshold.
  engine::Ref<engine::Image> img_slider;
  engine::Ref<engine::Text> txt_middle;
  engine::Ref<engine::Text> txt_max;
  engine::Ref<engine::Text> txt_tips;
  engine::Ref<engine::Button> btn_buy;
  engine::Ref<engine::Text> txt_buyBtn;
  engine::Ref<engine::Button> btn_Ad;
  engine::Ref<engine::Text> txt_adGetBtn;
  engine::Ref<engine::GameObject> btn;  // shown with the video offer

  // A new widget needs its own line here, keyed by its member name like the others.
  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("btn_close", btn_close);
    f("txt_diamondCount", txt_diamondCount);
    f("img_slider", img_slider);
    f("txt_middle", txt_middle);
    f("txt_max", txt_max);
    f("txt_tips", txt_tips);
    f("btn_buy", btn_buy);
    f("txt_buyBtn", txt_buyBtn);
    f("btn_Ad", btn_Ad);
    f("txt_adGetBtn", txt_adGetBtn);
    f("btn", btn);
  }
};
