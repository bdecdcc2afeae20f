#pragma once
// The energy exchange's widgets: the gold exchange's, the tip, and the video
// offer of energy.

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/exchange/ConvertCoinViewComponent.h"

class ConvertStrengthViewComponent : public ConvertCoinViewComponent {
 public:
  engine::Ref<engine::Text> txt_tip;
  engine::Ref<engine::Text> txt_strengthCount;  // energy of the video offer
  engine::Ref<engine::Button> btn_getStrength;

  void Reflect(engine::Fields& f) override {
    ConvertCoinViewComponent::Reflect(f);
    f("txt_tip", txt_tip);
    f("txt_strengthCount", txt_strengthCount);
    f("btn_getStrength", btn_getStrength);
  }
};
