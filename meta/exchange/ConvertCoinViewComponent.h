/*
 * Holds the exchange dialog's texts, buttons and amount controls, and hands each to the engine by
 * key in Reflect. The mediator fills in the texts and carries out the trade.
 */
#pragma once
// The gold exchange's widgets, which the energy exchange shares.

#include "core/ui/CustomEventHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ConvertCoinViewComponent : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> txt_title;
  engine::Ref<engine::Button> btn_close;
  engine::Ref<engine::Text> txt_diamondCount;
  engine::Ref<engine::Text> txt_coinCount;  // what the player gets
  // Its position is also where the flying gold starts.
  engine::Ref<engine::Button> btn_convert;
  engine::Ref<engine::Text> txt_convertBtn;
  engine::Ref<engine::Button> btn_getDiamond;
  engine::Ref<engine::Text> txt_getDiamond;
  engine::Ref<CustomEventHandler> eventHandler_reduce;  // the minus control
  engine::Ref<CustomEventHandler> eventHandler_add;     // the plus control

  // Each key is its member's name. A widget added above needs its own line here, or Fields never
  // sees it.
  void Reflect(engine::Fields& f) override {
    f("txt_title", txt_title);
    f("btn_close", btn_close);
    f("txt_diamondCount", txt_diamondCount);
    f("txt_coinCount", txt_coinCount);
    f("btn_convert", btn_convert);
    f("txt_convertBtn", txt_convertBtn);
    f("btn_getDiamond", btn_getDiamond);
    f("txt_getDiamond", txt_getDiamond);
    f("eventHandler_reduce", eventHandler_reduce);
    f("eventHandler_add", eventHandler_add);
  }
};
